// The string's placement between its ends.
#include "games/mini/common/string_line.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace MiniCommon {
using namespace engine;

namespace {
// Brings both ends into world space, then centres, turns and stretches the sprite between them; an
// end without a transform is taken as a world point already.
Vec2 WorldOf(const Transform* t, Vec2 p) {
    if (!t) return p;
    const Vec3 w = t->TransformPoint({p.x, p.y, 0});
    return {w.x, w.y};
}
}  // namespace

Vec2 StringLine::FromWorld() const {
    return WorldOf(from, fromPoint);
}
Vec2 StringLine::ToWorld() const {
    return WorldOf(to, toPoint);
}

void StringLine::Lay() {
    const Vec2 a = FromWorld(), b = ToWorld();
    const Vec2 d = b - a, mid = (a + b) * 0.5f;
    transform().SetPosition({mid.x, mid.y, depth});
    // Ends at (1, 3) and (1, 5) give d = (0, 2), so 90 degrees and length 2; ends that meet give
    // angle 0 and length 0.
    transform().SetEulerZ(std::atan2(d.y, d.x) * kRad2Deg);
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->drawSize = {d.Length(), thickness};
}

}  // namespace MiniCommon
