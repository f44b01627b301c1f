// 3D trigger shapes: spheres and oriented boxes, placed and sized by their object's transform.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Collider3D : public Component {
  public:
    Vec3 center() const { return mCenter; }  // in the object's local space
    void SetCenter(Vec3 center) { mCenter = center; }
    bool isTrigger() const { return mTrigger; }
    void SetTrigger(bool trigger) { mTrigger = trigger; }

  protected:
    Collider3D();

  private:
    friend class PhysicsWorld3D;
    Vec3 mCenter;
    bool mTrigger = false;
    uint32_t mSerial;
    std::shared_ptr<char> mLife = std::make_shared<char>(0);
};

// Radius scaled by the object's largest scale axis.
class SphereCollider3D : public Collider3D {
  public:
    explicit SphereCollider3D(float radius = 0.5f) : mRadius(radius) {}
    float radius() const { return mRadius; }
    void SetRadius(float radius) { mRadius = radius; }

  private:
    float mRadius;
};

// A box of `size` around the centre, turned with the object.
class BoxCollider3D : public Collider3D {
  public:
    explicit BoxCollider3D(Vec3 size = {1, 1, 1}) : mSize(size) {}
    Vec3 size() const { return mSize; }
    void SetSize(Vec3 size) { mSize = size; }

  private:
    Vec3 mSize;
};

}  // namespace engine
