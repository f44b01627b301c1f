// The shapes a firework shell bursts into, as the sparks' starting velocities.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace MiniFirework {

enum class BurstShape {
    Peony,          // a full ball of sparks
    Ring,           // a flat ring, with a smaller ring inside
    Willow,         // a soft ball whose sparks droop and linger
    Chrysanthemum,  // a dense ball of two colours that crackles
    Heart,
    Star,  // a five-pointed star
};

// One spark of a burst: its velocity, and whether it takes the burst's second colour.
struct BurstSpark {
    engine::Vec2 velocity;
    bool second = false;
};

// The sparks of one burst of `shape` at `speed` (world units per second at the edge), turned by
// `turn` degrees; random draws go through the app's random helpers.
std::vector<BurstSpark> BurstSparks(BurstShape shape, float speed, float turn);

}  // namespace MiniFirework
