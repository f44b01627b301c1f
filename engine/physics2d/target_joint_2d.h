// A spring that pulls a point of its body toward a target: the finger drag of the toys and the puzzle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Joint;
class b2MouseJoint;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

// Goes on the object of the Rigidbody2D it pulls (a Box2D mouse joint against the world's ground).
// The spring is set by frequency and damping ratio, its stiffness following the body's mass, so
// every body answers a drag alike; `maxForce` caps the pull, in kilogram-units per second squared
// like every force here. With the usual 5 Hz, ratio 1 and 20000, a body of the default 1 kg may
// accelerate at up to 20000 units/s^2, so the spring, not the cap, sets the pace: it catches up
// with a jump of the finger in about 0.15 s without overshooting. A held body is swept as a bullet,
// so a fast drag does not tunnel through other bodies (Box2D still moves it at most 2 metres per
// step). Removing the component, or the body, removes the joint.
class TargetJoint2D : public Component {
  public:
    TargetJoint2D() = default;
    ~TargetJoint2D() override;

    // The pulled point, in the body's own frame (see Rigidbody2D::GetPoint).
    Vec2 anchor() const { return mAnchor; }
    void SetAnchor(Vec2 bodyLocal);
    // Until set, the target is where the anchor was when the joint started, so nothing jumps.
    Vec2 target() const { return mTarget; }
    void SetTarget(Vec2 worldPoint);
    float frequency() const { return mFrequency; }
    void SetFrequency(float hertz);
    float dampingRatio() const { return mDampingRatio; }
    void SetDampingRatio(float ratio);
    float maxForce() const { return mMaxForce; }
    void SetMaxForce(float force);

    Rigidbody2D* attachedRigidbody() const { return mBody; }
    // Pulling: it has its body and a Box2D joint.
    bool isPulling() const { return mJoint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;

    float Scale() const;
    void TryAttach();
    void Detach();
    void CreateJoint();
    void DestroyJoint();
    void ForgetWorld();
    void OnBodyGone();
    void OnJointGone(b2Joint* joint);
    void PreStep();

    Vec2 mAnchor;
    Vec2 mTarget;
    bool mTargetSet = false;
    float mFrequency = 5;
    float mDampingRatio = 1;
    float mMaxForce = 10000;

    PhysicsWorld2D* mWorld = nullptr;
    Rigidbody2D* mBody = nullptr;
    b2MouseJoint* mJoint = nullptr;
};

}  // namespace engine
