// Edge collider shape: separate two-sided segments, since Box2D's chains collide from one side only.
#include "engine/physics2d/edge_collider_2d.h"

#include "engine/physics2d/shape_builder_2d.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D(std::vector<Vec2> points, bool loop)
    : mPoints(std::move(points)), mLoop(loop) {}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    mPoints = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::SetLoop(bool loop) {
    mLoop = loop;
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder2D& builder) const {
    std::vector<Vec2> pts;
    for (Vec2 p : mPoints) pts.push_back(p + offset());
    builder.AddEdges(pts, mLoop);
}

}  // namespace engine
