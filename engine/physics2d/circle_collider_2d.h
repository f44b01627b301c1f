// A circle collider: radius in the object's local units, scaled by its larger scale axis.
#pragma once

#include "engine/physics2d/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {});

    float radius() const { return mRadius; }
    void SetRadius(float radius);

  protected:
    void BuildShapes(ShapeBuilder2D& builder) const override;
    const char* typeName() const override { return "CircleCollider2D"; }

  private:
    float mRadius;
};

}  // namespace engine
