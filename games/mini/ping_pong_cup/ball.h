// The ping-pong ball: bounces with a sound by the speed of the hit, and lets go of the finger.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class AudioSource;
}

namespace MiniPingPongCup {

class Ball : public engine::Component, public engine::ContactListener2D {
  public:
    static constexpr const char* kBounceRecipe = "ball_bounce";
    static constexpr int kBounceVariants = 6;

    engine::AudioSource* audio1 = nullptr;

    // Drops the grab joint, if the ball has one; the ball flies on with the speed it has.
    void ReleaseMouseForce();

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace MiniPingPongCup
