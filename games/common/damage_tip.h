// A damage tip: a short-lived label that rises over what was hit and then removes itself.
#pragma once

#include "engine/core/component.h"

namespace GamesCommon {

// Goes on a UI object (a RectTransform under a canvas). It rises at kRiseSpeed canvas units a
// second (at most kMaxRisePerFrame in one frame, so a stalled frame does not throw it off the
// screen), fades out over its life, and is destroyed by its scheduled "DestroySelf".
class DamageTip : public engine::Component {
  public:
    static constexpr float kLife = 0.4f;
    static constexpr float kRiseSpeed = 15;
    static constexpr float kMaxRisePerFrame = 10;

    DamageTip();
    void Awake() override;
    void Update() override;
    void DestroySelf();

  private:
    float mAge = 0;
};

}  // namespace GamesCommon
