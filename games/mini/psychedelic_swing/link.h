// One driven piece of the swing: pushed on a little each time it passes the marks slowly.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class Rigidbody2D;
}

namespace PsychedelicSwing {

// The swing passes the trigger mark "F1" and then "F2" as it moves to the right through the
// bottom of its arc. A piece that goes from one to the other slower than kPushBelow gets a
// push of kPush (a force over one physics step), which keeps the swing going for ever; a fast
// one only uses its arming up.
class Link : public engine::Component, public engine::ContactListener2D {
  public:
    static constexpr engine::Vec2 kStartVelocity{8, 0};
    static constexpr engine::Vec2 kPush{8, 0};
    static constexpr float kPushBelow = 6.4f;

    bool mWillForce = false;
    engine::Rigidbody2D* mBody = nullptr;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace PsychedelicSwing
