// The balance toy's two zones: the one that brings a new stone and the ground that takes stones away.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace MiniBalance {

// Each stone that enters brings the next stone, once in its life however often it comes back.
class NewTrigger : public engine::Component, public engine::ContactListener2D {
  public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// Below the screen: whatever falls into it is gone.
class Land : public engine::Component, public engine::ContactListener2D {
  public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace MiniBalance
