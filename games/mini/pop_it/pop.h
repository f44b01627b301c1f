// One bubble of the pop-it board: pops once when the hand presses into it.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace MiniPopIt {

class Pop : public engine::Component, public engine::ContactListener2D {
  public:
    // The animator parameter that switches the bubble to its popped look.
    static constexpr const char* kIsPop = "IsPop";

    // The bubble has popped; it stays so for the life of its board.
    bool isPop = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace MiniPopIt
