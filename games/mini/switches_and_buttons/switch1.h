// A spring-loaded lever switch: thrown over while the hand is on it, back by itself after.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace MiniSwitchesAndButtons {

// Its object has an Animator whose "TurnStatus" throws the lever, and an AudioSource with its
// clack, which sounds as the hand comes onto it.
class Switch1 : public engine::Component, public engine::ContactListener2D {
  public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
};

}  // namespace MiniSwitchesAndButtons
