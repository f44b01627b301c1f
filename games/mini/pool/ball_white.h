// The white ball: its aiming indicators, the shot, and its fall into a pocket and return.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace MiniPool {

class BallWhite : public engine::Component, public engine::ContactListener2D {
  public:
    // The white ball's spot, where it starts and comes back to.
    static constexpr engine::Vec3 kSpot{0, -2, 0};
    // A shot's force per unit of pull-back and of strength.
    static constexpr float kForceScale = 300;
    // Slower than this on both axes, the ball is at rest.
    static constexpr float kIdleSpeed = 0.02f;

    engine::GameObject* mLight = nullptr;   // shown while the ball waits to be shot
    engine::GameObject* mPower = nullptr;   // turned toward the finger, stretched along local x
    engine::GameObject* mDirect = nullptr;  // the way the ball will go
    engine::Vec3 mPowerPoint;               // the last aiming point
    float mPowerNum = 0;                    // 1 to 2 while aiming, 0 after a shot
    engine::Rigidbody2D* mBody = nullptr;
    engine::Vec3 mDropTarget;  // centre of the pocket the ball falls into; zero when not falling
    float mAlpha = 1;
    bool isDrop = false;  // touched a pocket and not put back yet
    bool isIdle = true;

    bool IsIdle() const { return isIdle; }
    float GetPower() const { return mPowerNum; }
    // At rest between shots: with `light`, a pocketed ball first comes back to its spot.
    void GotoIdle(bool light);
    void GotoPower();
    // The shot: away from the aiming point, harder the farther the finger pulled back.
    void GotoRun();
    void SetPowerPoint(engine::Vec3 point);
    // Puts the ball at a world point, its body too, so a touch there finds it at once.
    void PlaceAt(engine::Vec3 world);
    void ResetStatus(bool light, bool power);
    // Direction of `to` seen from `from`, degrees counter-clockwise from +x, in [90, 450).
    static float CalculateAngle(engine::Vec3 from, engine::Vec3 to);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    engine::CircleCollider2D* mCollider = nullptr;
    engine::SpriteRenderer* mSprite = nullptr;
};

}  // namespace MiniPool
