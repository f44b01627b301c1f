// A pig: walks toward the hero, joins the skill areas it enters, flashes red when hit.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace VorlenMowing {

class Enemy : public engine::Component, public engine::ContactListener2D {
  public:
    // Frames the red flash of a hit lasts.
    static constexpr int kFlashFrames = 3;
    // A pig left this far behind the hero (off every screen) is gone for good: it could never
    // catch up (it walks at a quarter of the hero's speed), and an endless game must not collect
    // them forever.
    static constexpr float kForgetDistance = 12;

    engine::Rigidbody2D* mBody = nullptr;
    float mHP = 4;
    float mSpeed = 0.25f;
    int32_t mAttackedFrameCount = -1;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void Attack(float damage);
    bool alive() const { return mHP > 0; }

  private:
    engine::SpriteRenderer* Sprite() const;
};

}  // namespace VorlenMowing
