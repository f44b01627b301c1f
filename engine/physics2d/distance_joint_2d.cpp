// Distance joint: a Box2D distance joint without a spring, rigid or slack below its length.
#include "engine/physics2d/distance_joint_2d.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics2d/box2d_bridge.h"

namespace engine {

void DistanceJoint2D::SetDistance(float units) {
    if (!std::isfinite(units) || units < 0) {
        Log::Error(Str("DistanceJoint2D::SetDistance: ", units, " must not be negative; distance unchanged"));
        return;
    }
    mDistance = units;
    mDistanceSet = true;
    // ResetAutoSettings copies this flag into mDistanceSet, so a given length survives a new
    // anchor or connected body, while a measured one is taken again.
    mDistanceExplicit = true;
    Apply();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
    mMaxDistanceOnly = on;
    Apply();
}

void DistanceJoint2D::Apply() {
    auto* joint = static_cast<b2DistanceJoint*>(b2joint());
    // Not joined, there is nothing to update: CreateJoint reads the same fields at the next join.
    if (!joint) return;
    // Box2D keeps a length of at least its linear slop.
    const float length = std::max(b2_linearSlop, mDistance / Scale());
    joint->SetLength(length);
    joint->SetMaxLength(length);
    joint->SetMinLength(mMaxDistanceOnly ? b2_linearSlop : length);
    // Body A is ours; asleep, it would not react to the change.
    joint->GetBodyA()->SetAwake(true);
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body* own, b2Body* other, const b2Vec2& ownAnchor,
                                      const b2Vec2& otherAnchor, float unitsPerMetre) {
    b2DistanceJointDef def;
    def.Initialize(own, other, ownAnchor, otherAnchor);
    // Initialize has measured the anchors' distance in metres. It is kept in world units, so a
    // world rebuilt at another scale holds the same length: at 2 units per metre, 1.25 m is stored
    // as 2.5 and divided back to 1.25 m below.
    if (!mDistanceSet) {
        mDistance = def.length * unitsPerMetre;
        mDistanceSet = true;
    }
    def.length = std::max(b2_linearSlop, mDistance / unitsPerMetre);
    def.maxLength = def.length;
    def.minLength = mMaxDistanceOnly ? b2_linearSlop : def.length;
    def.stiffness = 0;  // no spring: a hard limit
    def.damping = 0;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace engine
