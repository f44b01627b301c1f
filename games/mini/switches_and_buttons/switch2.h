// A toggle switch: every new touch flips it, and it stays as it was left.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace MiniSwitchesAndButtons {

// Its object also has an AudioSource with its snap.
class Switch2 : public engine::Component, public engine::ContactListener2D {
  public:
    std::shared_ptr<engine::Sprite> mSpriteOn;
    std::shared_ptr<engine::Sprite> mSpriteOff;
    bool mStatus = false;
    engine::SpriteRenderer* mSprite = nullptr;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace MiniSwitchesAndButtons
