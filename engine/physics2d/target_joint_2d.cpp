// Target joint: a Box2D mouse joint kept in step with its component and its body.
#include "engine/physics2d/target_joint_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/box2d_bridge.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

// Keeps a Box2D mouse joint alive while the component is enabled and has a simulated body,
// dragging the anchor toward the target. TryAttach records the world and body, registers with both
// and then makes the joint. Detach undoes this and tests each pointer, so disabling, destroying
// and destruction may all call it in turn. Setters store a valid value first and touch the joint
// only if there is one, so values set while detached are used when the joint is made.
TargetJoint2D::~TargetJoint2D() {
    Detach();
}

float TargetJoint2D::Scale() const {
    return mWorld ? mWorld->unitsPerMetre() : 1.0f;
}

void TargetJoint2D::OnEnable() {
    TryAttach();
}
void TargetJoint2D::OnDisable() {
    Detach();
}
void TargetJoint2D::OnDestroy() {
    Detach();
}

void TargetJoint2D::TryAttach() {
    // An attached body means registration is already done; going on would register twice and hold
    // the bullet flag twice against a single release in Detach.
    if (mBody || !isActiveAndEnabled()) return;
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    if (!rb) {
        Log::Error(Str("TargetJoint2D on ", gameObject()->Path(),
                       ": no Rigidbody2D on the object; it pulls nothing"));
        return;
    }
    PhysicsWorld2D* w = PhysicsWorld2D::Of(gameObject());
    if (!w || !w->isSimulating() || !rb->EnsureBody(w)) return;  // the world picks us up later
    // Both pointers must be set before CreateJoint, which reads the body, the ground and the scale
    // through them.
    mWorld = w;
    mBody = rb;
    rb->mTargetJoints.push_back(this);
    rb->HoldBullet(true);
    w->Register(this);
    CreateJoint();
}

void TargetJoint2D::CreateJoint() {
    b2Body* body = mBody->body();
    float s = Scale();
    b2MouseJointDef def;
    def.bodyA = mWorld->groundBody();
    def.bodyB = body;
    // Box2D takes the anchor as the world point the target starts on.
    b2Vec2 anchorWorld = body->GetWorldPoint(ToB2(mAnchor, s));
    def.target = anchorWorld;
    // A force of 20000 at 100 units per metre is 200 newtons to Box2D.
    def.maxForce = mMaxForce / s;
    b2LinearStiffness(def.stiffness, def.damping, mFrequency, mDampingRatio, def.bodyA, def.bodyB);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    mJoint = static_cast<b2MouseJoint*>(mWorld->b2world()->CreateJoint(&def));
    // The flag stays false, so a joint rebuilt before any SetTarget call starts from its new
    // anchor again.
    if (!mTargetSet) mTarget = FromB2(anchorWorld, s);
    // The real target is given only now: the joint fixes its grip on the body from the
    // definition's target, so passing this one there would grip the wrong point.
    mJoint->SetTarget(ToB2(mTarget, s));
}

void TargetJoint2D::DestroyJoint() {
    if (mJoint && mWorld && mWorld->b2world()) mWorld->b2world()->DestroyJoint(mJoint);
    mJoint = nullptr;
}

void TargetJoint2D::Detach() {
    // The joint goes first, since DestroyJoint needs the world pointer that is cleared at the end.
    DestroyJoint();
    if (mBody) {
        std::erase(mBody->mTargetJoints, this);
        mBody->HoldBullet(false);
        mBody = nullptr;
    }
    if (mWorld) mWorld->Unregister(this);
    mWorld = nullptr;
}

void TargetJoint2D::OnBodyGone() {
    Detach();
}

// Drops the pointers without calling into the world, the body or Box2D, unlike Detach.
void TargetJoint2D::ForgetWorld() {
    mJoint = nullptr;
    mBody = nullptr;
    mWorld = nullptr;
}

void TargetJoint2D::OnJointGone(b2Joint* joint) {
    // Clearing the pointer keeps DestroyJoint from destroying the same joint again. The body and
    // world links stay.
    if (joint == mJoint) mJoint = nullptr;
}

void TargetJoint2D::PreStep() {
    if (!mJoint) return;
    // The body may have changed type or mass since the joint was made (a grabbed kinematic
    // block made dynamic): the stiffness follows, or a joint made on a massless body would
    // never pull.
    float stiffness, damping;
    // Stiffness is mass times the squared angular frequency: 1 kg at 5 Hz gives about 987 N/m, and
    // damping ratio 1 gives about 63 N s/m. The setters call this method too, so a new value
    // applies at once.
    b2LinearStiffness(stiffness, damping, mFrequency, mDampingRatio, mJoint->GetBodyA(), mJoint->GetBodyB());
    mJoint->SetStiffness(stiffness);
    mJoint->SetDamping(damping);
    mJoint->SetMaxForce(mMaxForce / Scale());
}

void TargetJoint2D::SetAnchor(Vec2 bodyLocal) {
    if (!IsFinite(bodyLocal)) {
        Log::Error("TargetJoint2D::SetAnchor: not a finite point; anchor unchanged");
        return;
    }
    mAnchor = bodyLocal;
    // The grip point is fixed when a mouse joint is made, so a new anchor needs a new joint. A
    // target set earlier survives the rebuild.
    if (mJoint) {
        DestroyJoint();
        CreateJoint();
    }
}

void TargetJoint2D::SetTarget(Vec2 worldPoint) {
    if (!IsFinite(worldPoint)) {
        Log::Error("TargetJoint2D::SetTarget: not a finite point; target unchanged");
        return;
    }
    mTarget = worldPoint;
    mTargetSet = true;
    if (mJoint) mJoint->SetTarget(ToB2(worldPoint, Scale()));  // wakes the body
}

void TargetJoint2D::SetFrequency(float hertz) {
    if (!std::isfinite(hertz) || hertz <= 0) {
        Log::Error(Str("TargetJoint2D::SetFrequency: ", hertz, " must be positive"));
        return;
    }
    mFrequency = hertz;
    PreStep();
}

void TargetJoint2D::SetDampingRatio(float ratio) {
    if (!std::isfinite(ratio) || ratio < 0) {
        Log::Error(Str("TargetJoint2D::SetDampingRatio: ", ratio, " must not be negative"));
        return;
    }
    mDampingRatio = ratio;
    PreStep();
}

void TargetJoint2D::SetMaxForce(float force) {
    if (!std::isfinite(force) || force < 0) {
        Log::Error(Str("TargetJoint2D::SetMaxForce: ", force, " must not be negative"));
        return;
    }
    mMaxForce = force;
    PreStep();
}

}  // namespace engine
