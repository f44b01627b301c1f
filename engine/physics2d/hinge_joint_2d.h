// A joint that pins two bodies together at a point about which they turn freely (or within limits).
#pragma once

#include "engine/physics2d/joint_2d.h"

namespace engine {

class HingeJoint2D : public Joint2D {
  public:
    HingeJoint2D() = default;

    // Limits on the body's turn relative to the other end, in degrees from where it was when the
    // joint joined after its anchors or bodies were last set (counter-clockwise positive).
    bool useLimits() const { return mUseLimits; }
    float lowerAngle() const { return mLower; }
    float upperAngle() const { return mUpper; }
    void SetLimits(float lowerDegrees, float upperDegrees);
    void ClearLimits();
    // The body's turn relative to the other end now, degrees (0 before it joined).
    float jointAngle() const;

  protected:
    void ResetAutoSettings() override { mReferenceSet = false; }
    b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, const b2Vec2& ownAnchor,
                         const b2Vec2& otherAnchor, float unitsPerMetre) override;

  private:
    bool mUseLimits = false;
    float mLower = 0, mUpper = 0;
    bool mReferenceSet = false;
    float mReference = 0;  // radians: our angle minus the other end's at the join
};

}  // namespace engine
