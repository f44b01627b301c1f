// Random helpers on the engine's random source.
#include "app/utils.h"

#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/random.h"

namespace App {
namespace {
// A non-negative integer below 2^31 - 1: both helpers reduce it modulo their range.
int Draw() {
    return engine::Random::Range(0, std::numeric_limits<int32_t>::max() - 1);
}
}  // namespace

float Utils::GetRandom() {
    return static_cast<float>(Draw() % 100 + 1) / 100.0f;
}

int Utils::GetRandomInt(int max) {
    if (max < 1) {
        engine::Log::Error(engine::Str("GetRandomInt(", max, "): the range must be positive; giving 0"));
        return 0;
    }
    return Draw() % max;
}

}  // namespace App
