// A red ball: rolls until it touches a pocket, then slides in, fades and goes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class SpriteRenderer;
}

namespace MiniPool {

class BallRed : public engine::Component, public engine::ContactListener2D {
  public:
    enum class Status : int32_t { Idle = 0, Drop = 1 };

    Status mStatus = Status::Idle;
    engine::Vec3 mDropTarget;  // centre of the pocket it falls into
    float mAlpha = 1;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    engine::SpriteRenderer* mSprite = nullptr;
};

}  // namespace MiniPool
