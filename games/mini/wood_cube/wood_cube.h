// The wooden block: knocks when it hits something, lets go of the finger, and carries two shadows.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace MiniWoodcube {

class WoodCube : public engine::Component, public engine::ContactListener2D {
  public:
    static constexpr const char* kKnockRecipe = "knock";
    // Takes of the knock picked from at random, so a run of hits does not repeat one sample.
    static constexpr int kKnockVariants = 5;

    engine::GameObject* shadow0 = nullptr;
    engine::GameObject* shadow1 = nullptr;
    engine::AudioSource* audio1 = nullptr;
    // How far the shadows sit from the block: shadow0 down and left, shadow1 up and right.
    float shadowSize = 0.06f;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    void PlaceShadows();
};

}  // namespace MiniWoodcube
