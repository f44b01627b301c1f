// A body that sounds its hit sound whenever it strikes something hard enough.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class AudioSource;
}

namespace MiniCommon {

// On an object with a Rigidbody2D, a collider and an AudioSource: every collision that begins
// plays a take of `recipe` through PlayHitSound (silent when soft, louder when hard). For the
// loose pieces of a toy that need no behaviour of their own (marbles, beads, blocks).
class HitSoundOnContact : public engine::Component, public engine::ContactListener2D {
  public:
    std::string recipe = "clink";
    int variants = 6;
    engine::AudioSource* audio = nullptr;  // found at start

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace MiniCommon
