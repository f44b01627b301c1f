// Pockets and the slide into them.
#include "games/mini/pool/hole.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"

namespace MiniPool {
using namespace engine;

bool Hole::IsHole(const Collider2D* other) {
    return other && other->gameObject() && other->gameObject()->name() == kName;
}

float SinkStep(Transform& ball, Vec3 target, float alpha, float dt) {
    const Vec3 p = ball.position();
    const Vec3 to = target - p;
    const float r = to.Length();
    const float step = kSinkSpeed * dt;
    // Never past the centre: the last step lands on it.
    const Vec3 next = r <= step || r <= 0 ? target : p + to * (step / r);
    ball.SetPosition(next);
    const float left = (target - next).Length();
    return left > 0.01f ? left + 0.75f : alpha - kSinkFadePerFrame;
}

}  // namespace MiniPool
