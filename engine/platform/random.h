// The one random source of the app: seeded from the clock, or fixed for tests and replays.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    static void Seed(uint64_t seed) { Engine().seed(seed); }
    static void SeedFromClock();
    // An integer in [lo, hi].
    static int Range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Engine()); }
    // A float in [0, 1).
    static float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine()); }
    static std::mt19937_64& Engine() {
        static std::mt19937_64 e{0x2017};
        return e;
    }
};

}  // namespace engine
