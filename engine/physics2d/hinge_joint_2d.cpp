// Hinge joint: a Box2D revolute joint, with optional angle limits.
#include "engine/physics2d/hinge_joint_2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics2d/box2d_bridge.h"

namespace engine {

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    if (!std::isfinite(lowerDegrees) || !std::isfinite(upperDegrees) || lowerDegrees > upperDegrees) {
        Log::Error(Str("HingeJoint2D::SetLimits: ", lowerDegrees, " to ", upperDegrees,
                       " is not a range; limits unchanged"));
        return;
    }
    mUseLimits = true;
    mLower = lowerDegrees;
    mUpper = upperDegrees;
    if (auto* joint = static_cast<b2RevoluteJoint*>(b2joint())) {
        joint->SetLimits(mLower * kDeg2Rad, mUpper * kDeg2Rad);
        joint->EnableLimit(true);
    }
}

void HingeJoint2D::ClearLimits() {
    mUseLimits = false;
    if (auto* joint = static_cast<b2RevoluteJoint*>(b2joint())) joint->EnableLimit(false);
}

float HingeJoint2D::jointAngle() const {
    // Box2D measures body B (ours) against body A (the other end).
    auto* joint = static_cast<b2RevoluteJoint*>(b2joint());
    return joint ? joint->GetJointAngle() * kRad2Deg : 0.0f;
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, const b2Vec2& ownAnchor,
                                   const b2Vec2& otherAnchor, float /*unitsPerMetre*/) {
    b2RevoluteJointDef def;
    def.bodyA = other;
    def.bodyB = own;
    def.localAnchorA = other->GetLocalPoint(otherAnchor);
    def.localAnchorB = own->GetLocalPoint(ownAnchor);
    // Angles count from the pose at the join, so a joint made again (a rebuilt world) keeps its
    // limits where they were.
    if (!mReferenceSet) {
        mReference = own->GetAngle() - other->GetAngle();
        mReferenceSet = true;
    }
    def.referenceAngle = mReference;
    def.enableLimit = mUseLimits;
    def.lowerAngle = mLower * kDeg2Rad;
    def.upperAngle = mUpper * kDeg2Rad;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace engine
