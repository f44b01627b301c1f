// Position, rotation and scale of an object relative to its parent; world values derived.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : mOwner(owner) {}

    Vec3 localPosition() const { return mLocalPosition; }
    Quat localRotation() const { return mLocalRotation; }
    Vec3 localScale() const { return mLocalScale; }
    void SetLocalPosition(Vec3 p) { mLocalPosition = p; }
    void SetLocalRotation(Quat q) { mLocalRotation = q; }
    void SetLocalScale(Vec3 s) { mLocalScale = s; }
    void SetLocalEulerZ(float degrees) { mLocalRotation = Quat::EulerZ(degrees); }
    float localEulerZ() const { return mLocalRotation.EulerZDegrees(); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    float eulerZ() const { return rotation().EulerZDegrees(); }
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetEulerZ(float degrees) { SetRotation(Quat::EulerZ(degrees)); }
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    // Maps a point between this object's local space and the world.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    GameObject* gameObject() const { return mOwner; }
    // A descendant by relative path, "Panel/Close".
    GameObject* Find(const std::string& relativePath) const;

  private:
    GameObject* mOwner;
    Vec3 mLocalPosition{};
    Quat mLocalRotation{};
    Vec3 mLocalScale{1, 1, 1};
};

}  // namespace engine
