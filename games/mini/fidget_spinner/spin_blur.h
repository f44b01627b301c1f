// The blur of a fast spinner: faint copies of it trailing a little behind its turn.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace MiniFidgetSpinner {

// On the spinner, with its trailing copies as children (drawn just below it). At rest they are
// invisible; the faster it turns, the farther behind they trail and the stronger they show, so a
// hard flick reads as a whirl rather than as arms jumping from frame to frame.
class SpinBlur : public engine::Component {
  public:
    engine::Rigidbody2D* body = nullptr;
    std::vector<engine::SpriteRenderer*> trails;  // nearest first

    void LateUpdate() override;
};

}  // namespace MiniFidgetSpinner
