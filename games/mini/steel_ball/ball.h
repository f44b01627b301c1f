// One steel ball: clinks when it hits something hard enough and lets go of the finger's joint.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class AudioSource;
}

namespace MiniSteelBall {

class Ball : public engine::Component, public engine::ContactListener2D {
  public:
    static constexpr const char* kClinkRecipe = "clink";
    // Takes of the clink picked from at random, so a run of hits does not repeat one sample.
    static constexpr int kClinkVariants = 6;

    engine::AudioSource* audio1 = nullptr;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace MiniSteelBall
