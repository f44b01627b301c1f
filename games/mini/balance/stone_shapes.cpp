// The river stones' outlines.
#include "games/mini/balance/stone_shapes.h"

#include <cmath>

namespace MiniBalance {

// Keeps one table of stones, built on the first call, and turns a row into outline points for its
// collider. The scene registers a template per row.
const std::vector<StoneShape>& StoneShapes() {
    static const std::vector<StoneShape> shapes = {
        {"flat", 1.05f, 0.34f, 2.6f, -0.08f}, {"round", 0.62f, 0.5f, 2.2f, 0.0f},
        {"egg", 0.78f, 0.47f, 2.1f, -0.18f},  {"long", 1.18f, 0.29f, 2.4f, 0.05f},
        {"pebble", 0.5f, 0.36f, 2.2f, -0.1f}, {"slab", 0.86f, 0.4f, 3.2f, -0.05f},
    };
    return shapes;
}

std::vector<engine::Vec2> StoneOutline(const StoneShape& s, int count) {
    std::vector<engine::Vec2> points;
    points.reserve(count);
    const float e = 2 / s.n;
    for (int i = 0; i < count; ++i) {
        const float t = 2 * engine::kPi * i / count;
        const float c = std::cos(t), sn = std::sin(t);
        // The power takes the absolute value, since a negative base with a fractional exponent
        // gives NaN; copysign restores the side.
        const float y = s.b * std::copysign(std::pow(std::fabs(sn), e), sn);
        // With egg -0.18, x is scaled by 1.09 at y = -b/2 and by 0.91 at y = b/2.
        const float x = s.a * std::copysign(std::pow(std::fabs(c), e), c) * (1 + s.egg * y / s.b);
        points.push_back({x, y});
    }
    return points;
}

}  // namespace MiniBalance
