// The confirmation dialog: a title, a message of any length, and what to do when it closes.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace App {

class Confirm : public engine::Component {
  public:
    // Where its focus map points (TV).
    static constexpr const char* kFocusBase = "/Canvas/Confirm/Panel/";
    using callback = std::function<void()>;

    engine::RectTransform* mPanel = nullptr;
    engine::Text* mTitle = nullptr;
    engine::Text* mDesc = nullptr;
    callback mCloseCB;

    // What the panel adds around the message: title above, close button below.
    static constexpr float kPanelPadding = 222;

    void SetTitle(const std::string& title);
    // Shows the message and grows or shrinks the panel to it, keeping the width.
    void SetDesc(const std::string& desc);
    // Replaces the earlier callback, also by none.
    void SetCloseCallback(callback cb) { mCloseCB = std::move(cb); }
    // The dialog has closed: pops its focus map and runs the close callback, at most once per
    // opening.
    void TriggerCloseCB();
    // Marks a new opening, whose close pops the focus map again.
    void Opened() { mOpen = true; }
    bool isOpen() const { return mOpen; }

  private:
    bool mOpen = false;
};

}  // namespace App
