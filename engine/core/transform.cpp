// World values of a transform, composed through the parent chain.
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

// Works out world values on demand by recursing up the parent chain to the root. Nothing is
// cached, so a parent's change shows on the next read. The setters store local values only, after
// undoing the parent's world value.
Vec3 Transform::position() const {
    GameObject* p = mOwner->parent();
    if (!p) return mLocalPosition;
    return p->transform().TransformPoint(mLocalPosition);
}

Quat Transform::rotation() const {
    GameObject* p = mOwner->parent();
    return p ? p->transform().rotation() * mLocalRotation : mLocalRotation;
}

Vec3 Transform::lossyScale() const {
    GameObject* p = mOwner->parent();
    return p ? p->transform().lossyScale().Scaled(mLocalScale) : mLocalScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return position() + rotation().Rotate(local.Scaled(lossyScale()));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 v = rotation().Inverse().Rotate(world - position());
    // A zero scale axis has no inverse, so it maps to 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Transform::SetPosition(Vec3 world) {
    GameObject* p = mOwner->parent();
    mLocalPosition = p ? p->transform().InverseTransformPoint(world) : world;
}

GameObject* Transform::Find(const std::string& relativePath) const {
    return mOwner->FindChild(relativePath);
}

void Transform::SetRotation(Quat world) {
    GameObject* p = mOwner->parent();
    // World is parent times local, so the parent's inverse must stand on the left; quaternion
    // products do not commute.
    mLocalRotation = p ? p->transform().rotation().Inverse() * world : world;
}

}  // namespace engine
