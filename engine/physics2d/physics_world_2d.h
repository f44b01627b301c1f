// The 2D physics world of one game module: a Box2D world stepped on the scene's fixed timestep.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ContactTracker2D;
class Rigidbody2D;
class Scene;
class TargetJoint2D;

// Layer masks: bit n stands for GameObject layer n (0 to 31).
inline constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

// Put one on a game module's root object. Bodies, colliders and joints below it join it when they
// are enabled (and the ones created before it join when it is enabled); it is stepped after each
// fixed step's FixedUpdate pass and dies with the module's tree, taking its Box2D world along.
//
// Units: positions in world units, velocities in units per second, gravity in units per second
// squared, angles in degrees, angular velocity in degrees per second. Box2D is tuned for objects of
// 0.1 to 10 metres, so a module whose objects are big in world units (a board of 104-unit cells)
// sets `unitsPerMetre` (100 there). Masses are in kilograms, forces in kilogram-units per second
// squared, so a force F on a body of mass m accelerates it by F/m units/s^2 whatever the scale.
// Box2D moves a body at most 2 metres per step: 2 * unitsPerMetre / fixedDeltaTime units/s.
class PhysicsWorld2D : public Component {
  public:
    PhysicsWorld2D();
    explicit PhysicsWorld2D(Vec2 gravity, float unitsPerMetre = 1);
    ~PhysicsWorld2D() override;

    // The world a physics component on `obj` belongs to: the nearest one on it or its parents.
    static PhysicsWorld2D* Of(const GameObject* obj);

    Vec2 gravity() const { return mGravity; }
    void SetGravity(Vec2 unitsPerSecondSquared);
    float unitsPerMetre() const { return mUnitsPerMetre; }
    // Best set while building the module; changing it later rebuilds the Box2D world (bodies keep
    // their velocities, contacts start over).
    void SetUnitsPerMetre(float unitsPerMetre);
    // Contacts slower than this (units/s) do not bounce, however bouncy the colliders are.
    float bounceThreshold() const { return mBounceThreshold; }
    void SetBounceThreshold(float unitsPerSecond);
    void SetIterations(int velocityIterations, int positionIterations);

    // Layer collision matrix, symmetric; every pair of layers collides until told otherwise.
    // Triggers and point queries by mask follow it too.
    bool GetLayerCollision(int layerA, int layerB) const;
    void SetLayerCollision(int layerA, int layerB, bool collide);
    uint32_t layerCollisionMask(int layer) const;
    void SetLayerCollisionMask(int layer, uint32_t mask);

    // The collider under a world point among the layers of `layerMask` (triggers included), or
    // nullptr. When several overlap the point, the one nearest the camera (lowest world z) wins,
    // then the oldest. Its body, if any, is collider->attachedRigidbody().
    Collider2D* OverlapPoint(Vec2 worldPoint, uint32_t layerMask = kAllLayers) const;
    std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint, uint32_t layerMask = kAllLayers) const;

    // One fixed step: push moved transforms to bodies, step Box2D, write bodies back to their
    // objects, then deliver contact events. The scene calls it; tests may call it directly.
    void Step(float dt);
    bool isSimulating() const { return mWorld != nullptr; }
    long stepCount() const { return mStepCount; }
    int rigidbodyCount() const { return (int)mBodies.size(); }
    int colliderCount() const { return (int)mColliders.size(); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Collider2D;
    friend class ContactTracker2D;
    friend class Joint2D;
    friend class Rigidbody2D;
    friend class TargetJoint2D;
    struct Callbacks;

    b2World* b2world() const { return mWorld.get(); }
    b2Body* groundBody() const { return mGround; }
    bool LayersCollide(int layerA, int layerB) const;
    void RefilterAll();
    // A static body moved onto sleeping bodies: Box2D only updates contacts of awake ones.
    void WakeAround(b2Body* body);
    ContactTracker2D& contacts() { return *mContacts; }

    void SetUpWorld();
    void TearDownWorld();
    void AttachSubtree();

    void Register(Rigidbody2D* rb);
    void Unregister(Rigidbody2D* rb);
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Register(TargetJoint2D* j);
    void Unregister(TargetJoint2D* j);

    Vec2 mGravity{0, -9.81f};
    float mUnitsPerMetre = 1;
    float mBounceThreshold = 1;
    int mVelocityIterations = 8;
    int mPositionIterations = 3;
    std::array<uint32_t, 32> mLayerMasks;

    std::unique_ptr<b2World> mWorld;
    std::unique_ptr<Callbacks> mCallbacks;
    std::unique_ptr<ContactTracker2D> mContacts;
    b2Body* mGround = nullptr;  // static body at the origin that target joints pull against
    Scene* mHookScene = nullptr;
    int mHookId = 0;
    bool mStepping = false;
    long mStepCount = 0;
    std::vector<Rigidbody2D*> mBodies;
    std::vector<Collider2D*> mColliders;
    std::vector<TargetJoint2D*> mJoints;
};

}  // namespace engine
