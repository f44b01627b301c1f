// Rigid body: its Box2D body's life, settings, moves, and the sync with its object's transform.
#include "engine/physics2d/rigidbody_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/box2d_bridge.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/joint_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/target_joint_2d.h"

namespace engine {

namespace {

// Keeps a Box2D body and its game object in agreement around each physics step. The settings live
// in plain members, so they can change with or without a body; EnsureBody builds the body from
// them, and DestroyBody and ForgetWorld save its velocities back. PreStep must run before the step
// and PostStep after it: the first turns game moves into teleports and pending moves into
// velocities, the second corrects the result and writes it to the transform. The last synced pose,
// shared by both, tells a game move from a physics move. World units and degrees are converted to
// metres and radians where Box2D is called.
b2BodyType ToB2Type(BodyType2D t) {
    switch (t) {
        case BodyType2D::Dynamic:
            return b2_dynamicBody;
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Compares exactly, with no tolerance, so even a tiny turn made by the game counts as a move.
bool SameRotation(const Quat& a, const Quat& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

Rigidbody2D::Rigidbody2D(BodyType2D type) : mType(type) {}

Rigidbody2D::~Rigidbody2D() {
    DestroyBody();
    // The loop runs over a copy, so the member list may change while the joints react.
    for (Joint2D* j : std::vector<Joint2D*>(mJointsTo)) j->OnConnectedBodyDestroyed();
}

// World units per Box2D metre. Without a world it falls back to 1, which leaves lengths unchanged.
float Rigidbody2D::Scale() const {
    return mWorld ? mWorld->unitsPerMetre() : 1.0f;
}

void Rigidbody2D::OnEnable() {
    if (mBody)
        mBody->SetEnabled(true);  // Box2D looks for its contacts again at the next step
    else
        TryAttach();
}

void Rigidbody2D::OnDisable() {
    // A disabled body keeps its state and leaves the simulation; its contacts end next step.
    if (mBody) mBody->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    DestroyBody();
}

// Does nothing when a body exists, so repeated calls are harmless. The body must be made first,
// because the colliders and joints visited afterwards look for it.
void Rigidbody2D::TryAttach() {
    if (mBody) return;
    PhysicsWorld2D* w = PhysicsWorld2D::Of(gameObject());
    if (!w || !w->isSimulating()) return;  // the world picks us up when it is enabled
    EnsureBody(w);
    // Colliders below that were static, or belonged to a body further up, are ours now; a joint
    // added to the object before us can start pulling.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>()) c->Rehome();
    for (TargetJoint2D* j : gameObject()->GetComponents<TargetJoint2D>()) j->TryAttach();
    for (Joint2D* j : gameObject()->GetComponents<Joint2D>()) j->TryJoin();
    for (Joint2D* j : std::vector<Joint2D*>(mJointsTo)) j->TryJoin();
}

// Returns the existing body only if it belongs to the world asked for. Otherwise it builds one
// from the stored settings, or returns null when that world is not simulating.
b2Body* Rigidbody2D::EnsureBody(PhysicsWorld2D* world) {
    if (mBody) return mWorld == world ? mBody : nullptr;
    if (!world || !world->isSimulating()) return nullptr;
    mWorld = world;
    float s = world->unitsPerMetre();
    Transform& t = transform();
    b2BodyDef def;
    def.type = ToB2Type(mType);
    def.position = ToB2(t.position().xy(), s);
    def.angle = AngleOf(t.rotation());
    // The stored velocity goes in here, so a body rebuilt after DestroyBody or ForgetWorld carries
    // on at the speed it had.
    def.linearVelocity = ToB2(mVelocity, s);
    def.angularVelocity = mAngularVelocity * kDeg2Rad;
    def.linearDamping = mLinearDamping;
    def.angularDamping = mAngularDamping;
    def.gravityScale = mGravityScale;
    def.fixedRotation = freezeRotation();
    def.bullet = mBullet || mBulletHolds > 0;
    // A kinematic body never sleeps: a resting finger marker must still notice what moves under it.
    def.allowSleep = mType != BodyType2D::Kinematic;
    // The body may be built while the component is disabled; it then starts outside the simulation
    // until OnEnable.
    def.enabled = isActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    mBody = world->b2world()->CreateBody(&def);
    world->Register(this);
    // Must come before RebuildAxisConstraint, which compares the synced position with the body's
    // to choose the exact line origin. It also keeps the first PreStep from seeing a game move.
    RecordSynced();
    // No fixtures exist yet, so without auto mass this takes the zero-mass branch and gives the
    // body the set mass at its origin.
    ApplyMass();
    RebuildAxisConstraint();
    return mBody;
}

// Takes the body out of its world in a fixed order: colliders let go, joints are told, velocities
// are saved, and only then is the Box2D body destroyed. Calling it without a body does nothing, so
// OnDestroy and the destructor can both call it.
void Rigidbody2D::DestroyBody() {
    if (!mBody) return;
    // Colliders that outlive the body move to the next body up, or become static.
    std::vector<Collider2D*> staying;
    // Walks a copy, since releasing a collider may remove it from the member list.
    for (Collider2D* c : std::vector<Collider2D*>(mColliders)) {
        if (c->BeingDestroyed() || !c->isActiveAndEnabled()) {
            c->Detach();
        } else {
            c->ReleaseHost();
            staying.push_back(c);
        }
    }
    mColliders.clear();
    for (TargetJoint2D* j : std::vector<TargetJoint2D*>(mTargetJoints)) j->OnBodyGone();
    mTargetJoints.clear();
    for (Joint2D* j : std::vector<Joint2D*>(mJoints)) j->OnBodyGone();
    DestroyAxisConstraint();
    // Has to happen while both mBody and mWorld are set: velocity() reads the body and scales by
    // the world.
    mVelocity = velocity();
    mAngularVelocity = angularVelocity();
    PhysicsWorld2D* w = mWorld;
    w->b2world()->DestroyBody(mBody);
    mBody = nullptr;
    w->Unregister(this);
    mWorld = nullptr;
    // Runs last, when mBody is already null, so a collider looking for a new host cannot end up on
    // the body just destroyed.
    for (Collider2D* c : staying) c->TakeHost();
}

// Drops the pointers into Box2D without destroying anything through them, unlike DestroyBody. The
// body must still be readable on entry, because its velocities are copied out first, and mWorld is
// cleared last because the scale comes from it.
void Rigidbody2D::ForgetWorld() {
    if (mBody) {
        mVelocity = velocity();
        mAngularVelocity = angularVelocity();
    }
    mBody = nullptr;
    mAxisJoint = nullptr;
    mColliders.clear();
    mTargetJoints.clear();
    for (Joint2D* j : std::vector<Joint2D*>(mJoints)) j->ForgetWorld();
    mBulletHolds = 0;  // the joints hold it again when the world comes back
    mWorld = nullptr;
}

// Ignores a collider already in the list, so adding one twice leaves a single entry.
void Rigidbody2D::AddCollider(Collider2D* c) {
    if (std::find(mColliders.begin(), mColliders.end(), c) == mColliders.end()) mColliders.push_back(c);
}

void Rigidbody2D::RemoveCollider(Collider2D* c) {
    std::erase(mColliders, c);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    if (type == mType) return;
    mType = type;
    if (!mBody) return;
    mBody->SetType(ToB2Type(type));
    mBody->SetSleepingAllowed(type != BodyType2D::Kinematic);
    // Box2D drops the body's contacts on a type change and would find them again only a step
    // later; a same-place teleport makes it look at the start of the next step, so contacts that
    // go on touching carry on without an exit and re-enter.
    mBody->SetTransform(mBody->GetPosition(), mBody->GetAngle());
    if (type != BodyType2D::Static) mBody->SetAwake(true);
    // Box2D's type change resets the mass from the fixtures; this puts the set mass back on a body
    // that became dynamic.
    ApplyMass();
    if (type == BodyType2D::Dynamic) RebuildAxisConstraint();  // the line runs through where it is now
}

Vec2 Rigidbody2D::position() const {
    if (mBody) return FromB2(mBody->GetPosition(), Scale());
    return gameObject() ? transform().position().xy() : Vec2{};
}

float Rigidbody2D::rotation() const {
    if (mBody) return mBody->GetAngle() * kRad2Deg;
    return gameObject() ? transform().eulerZ() : 0.0f;
}

// Moves transform and body together and keeps the object's z. The new pose is recorded before
// Teleport, so the next PreStep sees no game move and a rebuilt axis line can use the exact
// coordinates given.
void Rigidbody2D::SetPosition(Vec2 p) {
    if (!IsFinite(p)) {
        Log::Error("Rigidbody2D::SetPosition: not a finite point; position unchanged");
        return;
    }
    Transform& t = transform();
    t.SetPosition({p.x, p.y, t.position().z});
    RecordSynced();
    if (mBody) Teleport(p, mBody->GetAngle());
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    transform().SetRotation(Quat::EulerZ(degrees));
    RecordSynced();
    if (mBody) Teleport(position(), degrees * kDeg2Rad);
}

// Needs a body, which callers check. The caller also updates the synced pose first, since the axis
// rebuild reads it.
void Rigidbody2D::Teleport(Vec2 p, float radians) {
    mBody->SetTransform(ToB2(p, Scale()), radians);
    if (mType == BodyType2D::Static)
        mWorld->WakeAround(mBody);
    else
        mBody->SetAwake(true);
    // The joint still holds the old line and would pull the body back to it, so the line is laid
    // again through the new place.
    if (mType == BodyType2D::Dynamic && (mConstraints & (kFreezePositionX | kFreezePositionY)))
        RebuildAxisConstraint();
}

Vec2 Rigidbody2D::velocity() const {
    return mBody ? FromB2(mBody->GetLinearVelocity(), Scale()) : mVelocity;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!IsFinite(v)) {
        Log::Error("Rigidbody2D::SetVelocity: not a finite vector; velocity unchanged");
        return;
    }
    mVelocity = v;
    // The velocity now belongs to the game. Left set, the flag would make the next PreStep zero it
    // as the remains of a finished move.
    mMoveVelocityActive = false;
    if (mBody) mBody->SetLinearVelocity(ToB2(v, Scale()));
}

float Rigidbody2D::angularVelocity() const {
    return mBody ? mBody->GetAngularVelocity() * kRad2Deg : mAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    mAngularVelocity = degreesPerSecond;
    mMoveVelocityActive = false;
    if (mBody) mBody->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

// Only stores the target; PreStep turns it into a velocity. A second call before the step replaces
// the first.
void Rigidbody2D::MovePosition(Vec2 target) {
    if (!IsFinite(target)) {
        Log::Error("Rigidbody2D::MovePosition: not a finite point; ignored");
        return;
    }
    mHasMoveTarget = true;
    mMoveTarget = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    mHasMoveRotation = true;
    mMoveRotation = degrees;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!mBody || mType != BodyType2D::Dynamic || !IsFinite(force)) return;
    // Mass is in kilograms in both systems, so a force scales like a length: at 100 units per
    // metre, 1000 becomes 10 N.
    b2Vec2 f = ToB2(force, Scale());
    if (mode == ForceMode2D::Force)
        mBody->ApplyForceToCenter(f, true);
    else
        mBody->ApplyLinearImpulseToCenter(f, true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!mBody || mType != BodyType2D::Dynamic || !IsFinite(force) || !IsFinite(worldPoint)) return;
    float s = Scale();
    if (mode == ForceMode2D::Force)
        mBody->ApplyForce(ToB2(force, s), ToB2(worldPoint, s), true);
    else
        mBody->ApplyLinearImpulse(ToB2(force, s), ToB2(worldPoint, s), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!mBody || mType != BodyType2D::Dynamic || !std::isfinite(torque)) return;
    // Torque contains length twice, hence the squared scale: at 100 units per metre, 10000 becomes
    // 1 N·m.
    float t = torque / (Scale() * Scale());  // kg·units²/s² to N·m
    if (mode == ForceMode2D::Force)
        mBody->ApplyTorque(t, true);
    else
        mBody->ApplyAngularImpulse(t, true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    mGravityScale = scale;
    if (mBody) mBody->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    if (!std::isfinite(damping) || damping < 0) return;
    mLinearDamping = damping;
    if (mBody) mBody->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    if (!std::isfinite(damping) || damping < 0) return;
    mAngularDamping = damping;
    if (mBody) mBody->SetAngularDamping(damping);
}

// Box2D gives static and kinematic bodies no mass, so for them the set value is returned. It
// becomes the real mass again when the body turns dynamic, unless auto mass is on.
float Rigidbody2D::mass() const {
    if (mBody && mBody->GetType() == b2_dynamicBody) return mBody->GetMass();
    return mMass;
}

void Rigidbody2D::SetMass(float kilograms) {
    if (!std::isfinite(kilograms) || kilograms <= 0) {
        Log::Error(Str("Rigidbody2D::SetMass: ", kilograms, " must be positive; mass stays ", mMass));
        return;
    }
    mMass = kilograms;
    // An explicit mass ends auto mass; otherwise ApplyMass would stop at the fixtures' value.
    mAutoMass = false;
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
    mAutoMass = on;
    ApplyMass();
}

// Has to run again after anything that makes Box2D recompute the mass, such as a type or
// fixed-rotation change. It starts from the fixtures each time, so repeated calls do not compound
// the scaling.
void Rigidbody2D::ApplyMass() {
    if (!mBody || mBody->GetType() != b2_dynamicBody) return;
    mBody->ResetMassData();  // from the fixtures' densities
    if (mAutoMass) return;
    // Keep the shapes' centre and inertia profile, scaled to the mass asked for.
    b2MassData md;
    mBody->GetMassData(&md);
    if (md.mass > 0) {
        // A 2 by 3 box of density 2 weighs 12 kg; with a set mass of 3, k is 0.25 and the inertia
        // shrinks to a quarter.
        float k = mMass / md.mass;
        md.mass = mMass;
        md.I *= k;
    } else {
        // With no mass from fixtures there is no profile to scale, so the body acts as a point
        // mass at its origin.
        md.mass = mMass;
        md.center.SetZero();
        md.I = 0;
    }
    mBody->SetMassData(&md);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? (mConstraints | kFreezeRotation) : (mConstraints & ~kFreezeRotation));
}

void Rigidbody2D::SetConstraints(uint32_t constraints) {
    constraints &= kFreezePositionX | kFreezePositionY | kFreezeRotation;
    // Holds just the bits that differ. Going from 2 (Y frozen) to 6 (Y and rotation) gives 4, so
    // the rotation is updated and the axis joint stays as it is.
    uint32_t changed = constraints ^ mConstraints;
    mConstraints = constraints;
    if (!mBody || !changed) return;
    if (changed & kFreezeRotation) {
        mBody->SetFixedRotation(freezeRotation());
        ApplyMass();  // Box2D recomputed the mass from the fixtures
    }
    if (changed & (kFreezePositionX | kFreezePositionY)) RebuildAxisConstraint();
}

void Rigidbody2D::SetBullet(bool bullet) {
    mBullet = bullet;
    ApplyBullet();
}

// Counts holders, so two joints can hold the same body: after one lets go the count is 1 and the
// body is still swept. The count never drops below zero, and the game's own bullet setting is kept
// apart.
void Rigidbody2D::HoldBullet(bool hold) {
    mBulletHolds = std::max(0, mBulletHolds + (hold ? 1 : -1));
    ApplyBullet();
}

void Rigidbody2D::ApplyBullet() {
    if (mBody) mBody->SetBullet(mBullet || mBulletHolds > 0);
}

bool Rigidbody2D::isAwake() const {
    return mBody && mBody->IsAwake();
}
void Rigidbody2D::WakeUp() {
    if (mBody) mBody->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (mBody) mBody->SetAwake(false);
}

Vec2 Rigidbody2D::GetPoint(Vec2 worldPoint) const {
    if (mBody) return FromB2(mBody->GetLocalPoint(ToB2(worldPoint, Scale())), Scale());
    // Without a body, the offset is turned back by the object's rotation. For an object at (1, 0)
    // turned 90 degrees, world point (1, 2) has offset (0, 2) and becomes (2, 0).
    float a = -rotation() * kDeg2Rad, c = std::cos(a), s = std::sin(a);
    Vec2 d = worldPoint - position();
    return {c * d.x - s * d.y, s * d.x + c * d.y};
}

Vec2 Rigidbody2D::GetRelativePoint(Vec2 localPoint) const {
    if (mBody) return FromB2(mBody->GetWorldPoint(ToB2(localPoint, Scale())), Scale());
    float a = rotation() * kDeg2Rad, c = std::cos(a), s = std::sin(a);
    return position() + Vec2{c * localPoint.x - s * localPoint.y, s * localPoint.x + c * localPoint.y};
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    if (!mBody) return mVelocity;
    return FromB2(mBody->GetLinearVelocityFromWorldPoint(ToB2(worldPoint, Scale())), Scale());
}

// Replaces the joint that enforces frozen positions, taking the body's current place as the
// origin. With no frozen axis it only removes the old joint.
void Rigidbody2D::RebuildAxisConstraint() {
    DestroyAxisConstraint();
    uint32_t axes = mConstraints & (kFreezePositionX | kFreezePositionY);
    if (!axes || !mBody || !mWorld) return;
    float s = Scale();
    b2Vec2 p = mBody->GetPosition();
    // Where the body has not moved since it was synced, take the object's exact coordinates, so
    // the frozen one is written back without round-off.
    Vec2 synced = mSyncedPosition.xy();
    mAxisOrigin = ToB2(synced, s) == p ? synced : FromB2(p, s);
    b2Joint* joint;
    if (axes == (kFreezePositionX | kFreezePositionY)) {
        // Both axes frozen: a pin to the ground at the body's origin, around which it can still
        // turn.
        b2RevoluteJointDef def;
        def.Initialize(mWorld->groundBody(), mBody, p);
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        joint = mWorld->b2world()->CreateJoint(&def);
    } else {
        // A wheel joint without a spring: the body's origin stays on a line along the free axis,
        // and the body still turns unless its rotation is frozen as well.
        b2WheelJointDef def;
        // This is the free direction: freezing X leaves travel along Y. The ground is the joint's
        // first body, so the line stays fixed in the world when the body turns.
        b2Vec2 axis = axes == kFreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0);
        def.Initialize(mWorld->groundBody(), mBody, p, axis);
        def.stiffness = 0;
        def.damping = 0;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        joint = mWorld->b2world()->CreateJoint(&def);
    }
    mAxisJoint = joint;
}

void Rigidbody2D::DestroyAxisConstraint() {
    if (mAxisJoint && mWorld && mWorld->b2world()) mWorld->b2world()->DestroyJoint(mAxisJoint);
    mAxisJoint = nullptr;
}

// Box2D has already destroyed this joint, so the pointer is only cleared; DestroyAxisConstraint
// would otherwise destroy it a second time.
void Rigidbody2D::OnJointGone(b2Joint* joint) {
    if (joint == mAxisJoint) mAxisJoint = nullptr;
}

// Reads the pose back from the transform rather than storing what was written, so round-off under
// a turned or scaled parent does not look like a game move at the next PreStep.
void Rigidbody2D::RecordSynced() {
    mSyncedPosition = transform().position();
    mSyncedRotation = transform().rotation();
}

// Order matters here: game moves teleport the body first, then pending moves are measured from
// that new place, and the starting pose is noted last. dt must be above zero because the move
// speeds divide by it.
void Rigidbody2D::PreStep(float dt) {
    if (!mBody || !mBody->IsEnabled()) return;
    Transform& t = transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (!(p == mSyncedPosition) || !SameRotation(q, mSyncedRotation)) {
        // The game moved the object since the last step: the body jumps there.
        mSyncedPosition = p;
        mSyncedRotation = q;
        Teleport(p.xy(), AngleOf(q));
    }
    // The previous step's move is over and no new one is waiting, so its velocity is dropped. With
    // a new target each step the velocity is simply replaced below.
    if (mMoveVelocityActive && !mHasMoveTarget && !mHasMoveRotation) {
        mBody->SetLinearVelocity(b2Vec2_zero);
        mBody->SetAngularVelocity(0);
        mMoveVelocityActive = false;
    }
    // A velocity does not move a static body, so a pending move is carried out at once as a
    // teleport.
    if (mType == BodyType2D::Static) {
        if (mHasMoveTarget || mHasMoveRotation) {
            Vec2 target = mHasMoveTarget ? mMoveTarget : position();
            float degrees = mHasMoveRotation ? mMoveRotation : rotation();
            SetPosition(target);
            SetRotation(degrees);
            mHasMoveTarget = mHasMoveRotation = false;
        }
    } else {
        float s = Scale();
        if (mHasMoveTarget) {
            // Speed that covers the distance in one step: 0.33 m in 0.02 s needs 16.5 m/s.
            mBody->SetLinearVelocity((1.0f / dt) * (ToB2(mMoveTarget, s) - mBody->GetPosition()));
            mMoveVelocityActive = true;
        }
        if (mHasMoveRotation) {
            mBody->SetAngularVelocity((mMoveRotation * kDeg2Rad - mBody->GetAngle()) / dt);
            mMoveVelocityActive = true;
        }
        if (mHasMoveTarget || mHasMoveRotation) mBody->SetAwake(true);
    }
    // Taken after teleports, so PostStep sees only what the step itself and its own corrections
    // changed.
    mPreStepX = mBody->GetPosition().x;
    mPreStepY = mBody->GetPosition().y;
    mPreStepAngle = mBody->GetAngle();
}

// Finishes pending moves, removes drift on frozen axes and then copies a changed pose to the
// object. The corrections come before the comparison with the pre-step pose, so they are written
// back too.
void Rigidbody2D::PostStep() {
    if (!mBody || !mBody->IsEnabled()) {
        // Moves requested for a disabled or absent body are dropped, so they do not fire when it
        // comes back.
        mHasMoveTarget = mHasMoveRotation = false;
        return;
    }
    float s = Scale();
    bool exact = false;  // the position is MovePosition's target, to be written as given
    if (mHasMoveTarget || mHasMoveRotation) {
        if (mType == BodyType2D::Kinematic) {
            // Box2D caps a step's travel and rounds; a kinematic move ends exactly on its target.
            b2Vec2 pos = mHasMoveTarget ? ToB2(mMoveTarget, s) : mBody->GetPosition();
            float angle = mHasMoveRotation ? mMoveRotation * kDeg2Rad : mBody->GetAngle();
            mBody->SetTransform(pos, angle);
            exact = mHasMoveTarget;
        }
        mHasMoveTarget = mHasMoveRotation = false;
    }
    uint32_t axes = mConstraints & (kFreezePositionX | kFreezePositionY);
    if (mType == BodyType2D::Dynamic && axes) {
        // The joint holds the line up to Box2D's slop; take out the last bit of drift.
        b2Vec2 p = mBody->GetPosition(), v = mBody->GetLinearVelocity();
        b2Vec2 o = ToB2(mAxisOrigin, s);
        // Frozen axes take the line's coordinate, free ones keep the body's. With Y frozen at 0.82
        // m, a body at (2, 0.8203) goes back to (2, 0.82).
        b2Vec2 q{axes & kFreezePositionX ? o.x : p.x, axes & kFreezePositionY ? o.y : p.y};
        if (!(q == p)) mBody->SetTransform(q, mBody->GetAngle());
        // The velocity across the line is removed as well, or it would carry the body off again in
        // the next step.
        b2Vec2 w{axes & kFreezePositionX ? 0 : v.x, axes & kFreezePositionY ? 0 : v.y};
        if (!(w == v)) mBody->SetLinearVelocity(w);
    }

    b2Vec2 bp = mBody->GetPosition();
    float angle = mBody->GetAngle();
    bool moved = bp.x != mPreStepX || bp.y != mPreStepY;
    bool turned = angle != mPreStepAngle;
    if (!moved && !turned) return;  // what the game set stays exactly as it set it
    Transform& t = transform();
    if (moved) {
        // A kinematic target is written as the game gave it, since a trip through metres and back
        // could change its last bits.
        Vec2 xy = exact ? mMoveTarget : FromB2(bp, s);
        // Frozen coordinates come from the stored origin in world units for the same reason: a
        // block frozen at y 82 stays at exactly 82.
        if (mType == BodyType2D::Dynamic && (axes & kFreezePositionX)) xy.x = mAxisOrigin.x;
        if (mType == BodyType2D::Dynamic && (axes & kFreezePositionY)) xy.y = mAxisOrigin.y;
        t.SetPosition({xy.x, xy.y, t.position().z});
    }
    if (turned) t.SetRotation(Quat::EulerZ(angle * kRad2Deg));
    // Marks the pose just written as synced; without this the next PreStep would take it for a
    // game move and teleport the body.
    RecordSynced();
}

}  // namespace engine
