// Small touches of a ball's look: its shadow fading with it, the white ball's breathing light.
#pragma once

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

namespace MiniPool {

// On a ball's shadow: keeps the shadow's opacity at `opacity` times its ball's, so a ball that
// fades into a pocket takes its shadow along.
class BallShadow : public engine::Component {
  public:
    engine::SpriteRenderer* mBall = nullptr;
    float opacity = 1;

    void LateUpdate() override;
};

// On the white ball's light ring: a slow swell of size and brightness that says "touch me".
class LightPulse : public engine::Component {
  public:
    float period = 1.6f;  // seconds
    float grow = 0.08f;   // share of the size added at the top of a swell

    void OnEnable() override;
    void Update() override;

  private:
    float mStart = 0;
};

}  // namespace MiniPool
