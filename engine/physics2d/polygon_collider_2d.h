// A polygon collider: any simple outline (concave too), in the object's local space.
#pragma once

#include <vector>

#include "engine/physics2d/collider_2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    explicit PolygonCollider2D(std::vector<Vec2> points = {});

    const std::vector<Vec2>& points() const { return mPoints; }
    // An outline that crosses itself is logged and replaced by its convex hull.
    void SetPoints(std::vector<Vec2> points);

  protected:
    void BuildShapes(ShapeBuilder2D& builder) const override;
    const char* typeName() const override { return "PolygonCollider2D"; }

  private:
    std::vector<Vec2> mPoints;
};

}  // namespace engine
