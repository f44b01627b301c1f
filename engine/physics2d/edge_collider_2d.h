// An edge collider: a line through points (walls, floors), solid from both sides; no area, no mass.
#pragma once

#include <vector>

#include "engine/physics2d/collider_2d.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
  public:
    explicit EdgeCollider2D(std::vector<Vec2> points = {{-0.5f, 0}, {0.5f, 0}}, bool loop = false);

    const std::vector<Vec2>& points() const { return mPoints; }
    void SetPoints(std::vector<Vec2> points);
    // Joins the last point back to the first (a closed wall around a tray).
    bool loop() const { return mLoop; }
    void SetLoop(bool loop);

  protected:
    void BuildShapes(ShapeBuilder2D& builder) const override;
    const char* typeName() const override { return "EdgeCollider2D"; }

  private:
    std::vector<Vec2> mPoints;
    bool mLoop;
};

}  // namespace engine
