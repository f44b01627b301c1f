// A 2D rigid body: moves its object by physics (dynamic), by the game (kinematic) or not at all.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Joint;

namespace engine {

class Collider2D;
class ContactTracker2D;
class Joint2D;
class PhysicsWorld2D;
class TargetJoint2D;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// The body takes its shape from the colliders on its object and on child objects that have no
// body of their own. Before each step a transform the game moved is pushed to the body (a
// teleport); after each step a body that moved writes its position and z-rotation back to its
// object (the object's world z is kept). Units are those of PhysicsWorld2D.
class Rigidbody2D : public Component {
  public:
    static constexpr uint32_t kFreezePositionX = 1;
    static constexpr uint32_t kFreezePositionY = 2;
    static constexpr uint32_t kFreezeRotation = 4;

    explicit Rigidbody2D(BodyType2D type = BodyType2D::Dynamic);
    ~Rigidbody2D() override;

    BodyType2D bodyType() const { return mType; }
    // Switchable at any time, also from a contact handler. A body made static stops.
    void SetBodyType(BodyType2D type);
    bool isKinematic() const { return mType == BodyType2D::Kinematic; }
    bool isDynamic() const { return mType == BodyType2D::Dynamic; }

    Vec2 position() const;
    float rotation() const;  // degrees
    // Teleports body and object at once (use MovePosition to sweep a kinematic body).
    void SetPosition(Vec2 worldPosition);
    void SetRotation(float degrees);

    Vec2 velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    float speed() const { return velocity().Length(); }

    // Moves the body to `target` during the next step, at the speed that takes it there, so it
    // pushes dynamic bodies and touches triggers on the way. A kinematic body ends the step
    // exactly on the target; a dynamic one gets that velocity for the step (gravity and contacts
    // still act) and stops afterwards.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

    // Dynamic bodies only; a force acts over the next step, an impulse changes velocity at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    float gravityScale() const { return mGravityScale; }
    void SetGravityScale(float scale);
    float linearDamping() const { return mLinearDamping; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return mAngularDamping; }
    void SetAngularDamping(float damping);

    // Mass is 1 kg unless set, whatever the colliders' size; with auto mass it comes from the
    // colliders' densities (kilograms per square metre) instead.
    float mass() const;
    void SetMass(float kilograms);
    bool useAutoMass() const { return mAutoMass; }
    void SetUseAutoMass(bool on);

    bool freezeRotation() const { return (mConstraints & kFreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);
    // Freezing one position axis keeps a dynamic body on the line through where it was when the
    // freeze (or its last teleport, or becoming dynamic) happened: pushed diagonally, it slides.
    uint32_t constraints() const { return mConstraints; }
    void SetConstraints(uint32_t constraints);

    // Continuous collision against other dynamic bodies too (Box2D already sweeps dynamic bodies
    // against static and kinematic ones). A body held by a TargetJoint2D is swept while held.
    bool isBullet() const { return mBullet; }
    void SetBullet(bool bullet);

    // Box2D has no contacts between two non-dynamic bodies. Triggers touched by a kinematic body
    // are reported anyway (a finger marker sets off static triggers); with this on, a kinematic
    // body also reports collisions with static and kinematic colliders (it still passes through).
    bool useFullKinematicContacts() const { return mFullKinematicContacts; }
    void SetUseFullKinematicContacts(bool on) { mFullKinematicContacts = on; }

    bool isAwake() const;
    void WakeUp();
    void Sleep();

    // Between world points and the body's own frame (its position and rotation, no scale): a
    // target joint's anchor is given in this frame.
    Vec2 GetPoint(Vec2 worldPoint) const;
    Vec2 GetRelativePoint(Vec2 localPoint) const;
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    PhysicsWorld2D* world() const { return mWorld; }
    const std::vector<Collider2D*>& attachedColliders() const { return mColliders; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Collider2D;
    friend class ContactTracker2D;
    friend class Joint2D;
    friend class PhysicsWorld2D;
    friend class TargetJoint2D;

    float Scale() const;
    b2Body* body() const { return mBody; }
    b2Body* EnsureBody(PhysicsWorld2D* world);
    void TryAttach();
    void DestroyBody();
    void ForgetWorld();
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void ApplyMass();
    void ApplyBullet();
    void HoldBullet(bool hold);
    void RebuildAxisConstraint();
    void DestroyAxisConstraint();
    void OnJointGone(b2Joint* joint);
    void RecordSynced();
    void Teleport(Vec2 worldPosition, float radians);
    void PreStep(float dt);
    void PostStep();

    BodyType2D mType;
    float mGravityScale = 1;
    float mLinearDamping = 0;
    float mAngularDamping = 0.05f;
    float mMass = 1;
    bool mAutoMass = false;
    uint32_t mConstraints = 0;
    bool mBullet = false;
    int mBulletHolds = 0;
    bool mFullKinematicContacts = false;
    // Kept while there is no Box2D body (before the world exists, or across a rebuild).
    Vec2 mVelocity;
    float mAngularVelocity = 0;

    PhysicsWorld2D* mWorld = nullptr;
    b2Body* mBody = nullptr;
    std::vector<Collider2D*> mColliders;
    std::vector<TargetJoint2D*> mTargetJoints;
    std::vector<Joint2D*> mJoints;    // joined joints with this body at either end
    std::vector<Joint2D*> mJointsTo;  // joints that name this body as their connected body

    // The object's world pose as last synced with the body: a difference before a step means the
    // game moved the object.
    Vec3 mSyncedPosition;
    Quat mSyncedRotation;
    // The body's pose in Box2D after the pre-step push: if the step leaves it unchanged, nothing is
    // written back, so a position the game set is kept bit for bit.
    float mPreStepX = 0, mPreStepY = 0, mPreStepAngle = 0;

    bool mHasMoveTarget = false;
    Vec2 mMoveTarget;
    bool mHasMoveRotation = false;
    float mMoveRotation = 0;
    bool mMoveVelocityActive = false;  // the velocity is MovePosition's, to be dropped after its step

    b2Joint* mAxisJoint = nullptr;
    Vec2 mAxisOrigin;  // a point of the line a single frozen axis keeps the body on (world units)
};

}  // namespace engine
