// A round push button: down while the hand is on it, clicking as it comes back up.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace MiniSwitchesAndButtons {

// Its object has an Animator whose "Pressed" sends the cap down and back, and an AudioSource
// with its click. Nothing in code calls OnButtonUp: the end of the cap's way back up does.
class Switch3 : public engine::Component, public engine::ContactListener2D {
  public:
    Switch3();
    void OnButtonUp();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
};

}  // namespace MiniSwitchesAndButtons
