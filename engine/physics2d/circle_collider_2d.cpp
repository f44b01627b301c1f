// Circle collider shape.
#include "engine/physics2d/circle_collider_2d.h"

#include "engine/physics2d/shape_builder_2d.h"

namespace engine {

// Describes one circle around the offset. A new radius rebuilds the fixtures at once in a world,
// and otherwise waits for attachment.
CircleCollider2D::CircleCollider2D(float radius, Vec2 offset) : mRadius(radius) {
    SetOffset(offset);
}

void CircleCollider2D::SetRadius(float radius) {
    mRadius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder2D& builder) const {
    builder.AddCircle(offset(), mRadius);
}

}  // namespace engine
