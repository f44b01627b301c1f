// A pocket of the table, and the slide of a ball into one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace MiniPool {

// Marks a pocket. Balls recognise pockets by the object name "Hole"; the component itself only
// says what the object is.
class Hole : public engine::Component {
  public:
    static constexpr const char* kName = "Hole";
    // Whether `other` (the collider a ball's trigger met) is a pocket.
    static bool IsHole(const engine::Collider2D* other);
};

// Speed of a ball sliding into a pocket, units per second.
inline constexpr float kSinkSpeed = 3;
// How much opacity a ball loses per frame once it has reached the pocket's centre, and the
// opacity at which it has gone.
inline constexpr float kSinkFadePerFrame = 0.05f;
inline constexpr float kSinkGoneAlpha = -0.1f;

// One frame of a ball's slide into the pocket centred on `target`: moves `ball` straight toward
// it by at most kSinkSpeed * `dt`, and returns the ball's new opacity: the distance still to go
// plus 0.75 while it is on its way, then `alpha` less kSinkFadePerFrame each frame.
float SinkStep(engine::Transform& ball, engine::Vec3 target, float alpha, float dt);

}  // namespace MiniPool
