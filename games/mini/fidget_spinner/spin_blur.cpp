// The spinner's blur, set from its speed once the frame's physics is done.
#include "games/mini/fidget_spinner/spin_blur.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"

namespace MiniFidgetSpinner {
using namespace engine;

namespace {
// Below this (degrees per second) the arms are easy to follow and no blur shows.
constexpr float kBlurFrom = 240;
// At this speed and above the blur is at its strongest.
constexpr float kBlurFull = 1200;
// How far each trailing copy lags per unit of speed (seconds: half a frame's turn), and the
// most it may lag.
constexpr float kLagSeconds = 1.0f / 120;
constexpr float kMaxLagDegrees = 15;
}  // namespace

void SpinBlur::LateUpdate() {
    if (!body) return;
    const float w = body->angularVelocity();
    const float strength = std::clamp((std::abs(w) - kBlurFrom) / (kBlurFull - kBlurFrom), 0.0f, 1.0f);
    const float lag = std::clamp(w * kLagSeconds, -kMaxLagDegrees, kMaxLagDegrees);
    for (size_t i = 0; i < trails.size(); ++i) {
        SpriteRenderer* trail = trails[i];
        if (!trail) continue;
        const float k = (float)(i + 1);
        trail->transform().SetLocalEulerZ(-lag * k);
        trail->color.a = strength * 0.5f / k;
    }
}

}  // namespace MiniFidgetSpinner
