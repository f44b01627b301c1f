// The finger drag shared by the physics toys: a touch on a body holds it by a spring joint.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class PhysicsWorld2D;
class Rigidbody2D;
class TargetJoint2D;
struct Touch;
}  // namespace engine

namespace MiniCommon {

// The spring every toy drags with: critically damped, brisk, strong enough for any toy body.
inline constexpr float kDragDampingRatio = 1;
inline constexpr float kDragFrequency = 5;
inline constexpr float kDragMaxForce = 20000;

// Holds the body of the collider under `worldPoint` (among `layers`) at that very point: a
// TargetJoint2D on the body's object, anchored at the point in the body's own frame. nullptr when
// the point is on no collider, or on one without a body (a wall).
engine::TargetJoint2D* GrabAt(engine::PhysicsWorld2D* world, uint32_t layers, engine::Vec2 worldPoint);

// Where a touch meets the toy's plane (z = 0 seen by an orthographic camera; `depth` units in
// front of a perspective one).
engine::Vec2 TouchWorldPoint(const engine::Camera* camera, const engine::Touch& touch, float depth = 0);

// One toy's drag, owned by its Game and run from its Update: a first touch that begins on a body
// grabs it, the held body follows the finger, and the touch ending lets go.
class FingerDrag {
  public:
    // How a picked-up body follows the finger.
    enum class Hold {
        Spring,  // pulled by the spring joint at the touched point
        Carry,   // moved by position onto the finger every frame (its centre under the finger)
    };

    FingerDrag() = default;
    // `root` is the toy's root (its physics world), `camera` turns touches into world points,
    // `layers` says which colliders a finger may pick up.
    FingerDrag(engine::GameObject* root, const engine::Camera* camera, uint32_t layers)
        : mRoot(root), mCamera(camera), mLayers(layers) {}

    // An extra rule on what may be picked up (a toy that only drags dynamic bodies); nothing is
    // grabbed when it says no.
    std::function<bool(engine::Rigidbody2D* body)> canGrab;
    // Told when a body has been picked up and when it is let go (by the finger or by Release).
    std::function<void(engine::GameObject*body)> onGrab, onRelease;
    // Which hold a touched collider gets (a spinner's arms the spring, loose things the carry);
    // unset, every body is held by the spring.
    std::function<Hold(engine::Collider2D* touched)> holdFor;
    // Distance from a perspective camera to the toy's plane.
    float depth = 0;

    // One frame of the drag.
    void Update();
    // Lets go at once; the body keeps its velocity.
    void Release();

    // The joint pulling the held body, nullptr when nothing is held by the spring.
    engine::TargetJoint2D* joint() const { return mJoint; }
    // The touched collider of a carried body, nullptr when nothing is carried.
    engine::Collider2D* carried() const { return mCarried; }
    // The held body's object, whichever the hold.
    engine::GameObject* held() const { return mHeld; }
    bool holding() const { return mJoint != nullptr || mCarried != nullptr; }

  private:
    void Forget();
    bool CarriedAlive() const;

    engine::GameObject* mRoot = nullptr;
    const engine::Camera* mCamera = nullptr;
    uint32_t mLayers = 0;
    engine::TargetJoint2D* mJoint = nullptr;
    engine::GameObject* mHeld = nullptr;  // whose joint mJoint is, or the carried body's object
    engine::Collider2D* mCarried = nullptr;
    // Sets its argument while mCarried exists (a carried body may be destroyed under the finger).
    std::function<void(bool*)> mCarriedAlive;
};

// The held body's side: when the primary pointer is released it drops its own grab joint, in the
// same frame as the release even if the toy's Update has already run.
void ReleaseGrabOnPointerUp(engine::GameObject* body);

}  // namespace MiniCommon
