// Base of the 2D colliders: material, trigger flag, layer filtering and attachment to a body.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;
class ShapeBuilder2D;

// A collider belongs to the nearest Rigidbody2D on its object or a parent; without one it is
// static and follows its object's transform when the game moves it. Its shape is given in its
// object's local space, so the object's scale (and, on a child of the body, its placement) apply.
// The layer is the object's layer. Disabling or removing a collider ends its contacts (the other
// side hears the exit) and takes it out of point queries.
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    Vec2 offset() const { return mOffset; }
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return mTrigger; }
    void SetTrigger(bool trigger);
    float density() const { return mDensity; }  // kg per square metre, used with auto mass
    void SetDensity(float density);
    float friction() const { return mFriction; }
    void SetFriction(float friction);
    float bounciness() const { return mBounciness; }  // restitution, 0 to 1
    void SetBounciness(float bounciness);

    // The body it moves with (nullptr: static).
    Rigidbody2D* attachedRigidbody() const;
    PhysicsWorld2D* world() const { return mWorld; }
    // In a world with at least one valid shape.
    bool hasShapes() const { return !mFixtures.empty(); }
    int shapeCount() const { return (int)mFixtures.size(); }
    bool OverlapPoint(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    Collider2D();
    // Describes the shape in the object's local space (offset already part of it).
    virtual void BuildShapes(ShapeBuilder2D& builder) const = 0;
    virtual const char* typeName() const = 0;
    // Shape parameters changed: rebuild the shapes in place (contacts carry on).
    void ShapeChanged();

  private:
    friend class ContactTracker2D;
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;
    friend class ShapeBuilder2D;

    float Scale() const;
    uint32_t serial() const { return mSerial; }
    std::weak_ptr<char> life() const { return mLife; }
    int appliedLayer() const { return mAppliedLayer; }
    bool attached() const { return mWorld != nullptr; }
    Rigidbody2D* FindRigidbody() const;
    void TryAttach();
    // Leaves the world; the pairs it was touching end (their exits are heard).
    void Detach();
    void ForgetWorld();
    // Off its current body (fixtures gone, still in the world), then onto the right one.
    void ReleaseHost();
    void TakeHost();
    void Rehome();
    bool BeingDestroyed() const;
    void BuildFixtures();
    void DestroyFixtures();
    void ForgetFixture(b2Fixture* f);
    void Refilter();
    b2Body* HostBody() const;
    void PreStep();
    void RecordBuildPose();
    int CurrentLayer() const;

    Vec2 mOffset;
    bool mTrigger = false;
    float mDensity = 1;
    float mFriction = 0.4f;
    float mBounciness = 0;

    uint32_t mSerial;
    std::shared_ptr<char> mLife = std::make_shared<char>(0);
    PhysicsWorld2D* mWorld = nullptr;
    Rigidbody2D* mRigidbody = nullptr;
    b2Body* mOwnBody = nullptr;  // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> mFixtures;
    int mAppliedLayer = 0;
    // What the shapes were built from; a change before a step rebuilds them.
    Vec3 mBuiltScale{1, 1, 1};
    Vec2 mBuiltRelPosition;  // placement relative to the body's object, for a child collider
    float mBuiltRelAngle = 0;
    Vec3 mSyncedPosition;  // own static body: the object's world pose last pushed
    Quat mSyncedRotation;
    mutable bool mLayerWarned = false;
};

}  // namespace engine
