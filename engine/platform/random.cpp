// Clock seeding of the random source.
#include "engine/platform/random.h"

#include <chrono>

namespace engine {
void Random::SeedFromClock() {
    Seed((uint64_t)std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace engine
