// The on/off switch of the settings screen: a track and a knob that slides between two ends.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace App {

// The switch's object carries an Animation with the clips "SwitchBtnOn" and "SwitchBtnOff",
// which move the knob to that end; a click on it calls SwitchValue.
class SwitchBtn : public engine::Component {
  public:
    using callback = std::function<void(bool)>;

    bool mOn = false;
    callback mCB;

    void Start() override { ResetBall(); }

    // Shows the knob where the value says.
    void ResetBall();
    // From code: no callback runs.
    void SetValue(bool on);
    void SetCallback(callback cb) { mCB = std::move(cb); }
    // The click: flips the value and tells the callback.
    void SwitchValue();

    // Scene data: track, knob, the two clips and the click, as object "SwitchBtn" under `parent`.
    static SwitchBtn* Build(engine::GameObject* parent);
    static constexpr float kWidth = 132, kHeight = 72;
};

}  // namespace App
