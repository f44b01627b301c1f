// A joint that keeps two points at a distance: a rod, or with maxDistanceOnly a string.
#pragma once

#include "engine/physics2d/joint_2d.h"

namespace engine {

class DistanceJoint2D : public Joint2D {
  public:
    DistanceJoint2D() = default;

    // The distance between the two anchors, world units. Until set it is the distance they have
    // when the joint joins (taken again after a new anchor or connected body).
    float distance() const { return mDistance; }
    void SetDistance(float units);
    // A string: the anchors may come closer (the string goes slack) but never farther apart.
    // Off, the distance is held both ways like a rod.
    bool maxDistanceOnly() const { return mMaxDistanceOnly; }
    void SetMaxDistanceOnly(bool on);

  protected:
    // The other body's centre; the world's origin when tied to the world.
    Vec2 AutoConnectedAnchor(Vec2) const override { return {}; }
    void ResetAutoSettings() override { mDistanceSet = mDistanceExplicit; }
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, const b2Vec2& ownAnchor,
                         const b2Vec2& otherAnchor, float unitsPerMetre) override;

  private:
    void Apply();

    float mDistance = 0;
    bool mDistanceSet = false;       // known, given or taken at a join
    bool mDistanceExplicit = false;  // given by SetDistance
    bool mMaxDistanceOnly = false;
};

}  // namespace engine
