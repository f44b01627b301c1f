// Rolling resistance of a ball on cloth, for tables seen from above.
#pragma once

#include "engine/core/component.h"

namespace MiniPool {

// Box2D's linear damping alone slows a ball exponentially, so a gentle roll creeps on for ages
// before it is still. Cloth also takes a steady bite out of the speed: this component pulls the
// body's speed down by `deceleration` units/s every second, and stops it outright once less than
// one step's worth is left. Goes on an object with a dynamic Rigidbody2D.
class RollingFriction : public engine::Component {
  public:
    float deceleration = 1;  // units per second squared

    void FixedUpdate() override;
};

}  // namespace MiniPool
