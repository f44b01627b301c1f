// Shadows that follow their ball's fade, and the light ring's swell.
#include "games/mini/pool/ball_look.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace MiniPool {
using namespace engine;

void BallShadow::LateUpdate() {
    auto* own = GetComponent<SpriteRenderer>();
    if (!own || !mBall) return;
    own->color.a = std::clamp(mBall->color.a, 0.0f, 1.0f) * opacity;
}

void LightPulse::OnEnable() {
    mStart = Time::time();
}

void LightPulse::Update() {
    // Starts from its smallest and dimmest each time it is shown, so it eases in.
    const float phase = (Time::time() - mStart) / period;
    const float swell = 0.5f - 0.5f * std::cos(phase * 2 * kPi);
    transform().SetLocalScale({1 + grow * swell, 1 + grow * swell, 1});
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color.a = 0.65f + 0.35f * swell;
}

}  // namespace MiniPool
