// Polygon collider shape.
#include "engine/physics2d/polygon_collider_2d.h"

#include "engine/physics2d/shape_builder_2d.h"

namespace engine {

// Stores an outline in local space and, when shapes are built, gives the builder a copy moved by
// the collider's offset, so the stored points stay unshifted.
PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points) : mPoints(std::move(points)) {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    mPoints = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder2D& builder) const {
    std::vector<Vec2> pts;
    for (Vec2 p : mPoints) pts.push_back(p + offset());
    builder.AddPolygon(pts);
}

}  // namespace engine
