// Rolling resistance: a steady drag against the direction of travel, and a clean stop.
#include "games/mini/pool/rolling_friction.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace MiniPool {
using namespace engine;

void RollingFriction::FixedUpdate() {
    auto* body = GetComponent<Rigidbody2D>();
    if (!body || !body->isDynamic()) return;
    const Vec2 v = body->velocity();
    const float speed = v.Length();
    if (speed <= 0) return;
    if (speed <= deceleration * Time::fixedDeltaTime()) {
        body->SetVelocity({});
        return;
    }
    body->AddForce(v * (-deceleration * body->mass() / speed));
}

}  // namespace MiniPool
