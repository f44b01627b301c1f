// Box collider shape.
#include "engine/physics2d/box_collider_2d.h"

#include "engine/physics2d/shape_builder_2d.h"

namespace engine {

// Describes a rectangle by its four corners around the offset, in local space. A new size is
// stored first, then ShapeChanged rebuilds the fixtures if in a world.
BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : mSize(size) {
    SetOffset(offset);
}

void BoxCollider2D::SetSize(Vec2 size) {
    mSize = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder2D& builder) const {
    Vec2 h = mSize * 0.5f, o = offset();
    builder.AddPolygon(
        {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}});
}

}  // namespace engine
