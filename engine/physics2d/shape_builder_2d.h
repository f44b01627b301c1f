// Internal: turns a collider's local-space shape description into checked Box2D shapes.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Transform;

// Maps points from the collider object's local space (its scale included) into the host body's
// frame in metres, and refuses what Box2D would assert on: non-finite numbers, shapes without
// area, polygons that cross themselves. A refused shape is logged with the collider's path and
// left out; the collider keeps its settings, so a later fix rebuilds it.
class ShapeBuilder2D {
  public:
    ShapeBuilder2D(const Collider2D& collider, const Transform& colliderTransform, Vec2 framePosition,
                   float frameRadians, float unitsPerMetre);

    void AddCircle(Vec2 localCenter, float localRadius);
    // Any simple polygon, either winding; split into convex pieces when Box2D needs that.
    void AddPolygon(const std::vector<Vec2>& localPoints);
    // Two-sided segments through the points (closed into a loop when asked).
    void AddEdges(const std::vector<Vec2>& localPoints, bool loop);
    void Error(const std::string& what) const;

    std::vector<std::unique_ptr<b2Shape>>& shapes() { return mShapes; }

  private:
    Vec2 Map(Vec2 local) const;

    const Collider2D& mCollider;
    const Transform& mTransform;
    Vec2 mFramePosition;
    float mCos, mSin;
    float mUnitsPerMetre;
    std::vector<std::unique_ptr<b2Shape>> mShapes;
};

}  // namespace engine
