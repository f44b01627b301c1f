// The finger drag: grabbing under the finger, following it, letting go.
#include "games/mini/common/finger_drag.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace MiniCommon {
using namespace engine;

TargetJoint2D* GrabAt(PhysicsWorld2D* world, uint32_t layers, Vec2 worldPoint) {
    if (!world) return nullptr;
    Collider2D* collider = world->OverlapPoint(worldPoint, layers);
    if (!collider) return nullptr;
    Rigidbody2D* body = collider->attachedRigidbody();
    if (!body) return nullptr;
    auto* joint = body->gameObject()->AddComponent<TargetJoint2D>();
    joint->SetDampingRatio(kDragDampingRatio);
    joint->SetFrequency(kDragFrequency);
    joint->SetMaxForce(kDragMaxForce);
    joint->SetAnchor(body->GetPoint(worldPoint));
    return joint;
}

Vec2 TouchWorldPoint(const Camera* camera, const Touch& touch, float depth) {
    Vec3 w = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, depth});
    return {w.x, w.y};
}

void FingerDrag::Forget() {
    GameObject* was = mHeld;
    mJoint = nullptr;
    mHeld = nullptr;
    mCarried = nullptr;
    mCarriedAlive = nullptr;
    if (was && onRelease) onRelease(was);
}

void FingerDrag::Release() {
    if (mJoint && mHeld && mHeld->GetComponent<TargetJoint2D>() == mJoint) mHeld->RemoveComponent(mJoint);
    Forget();
}

bool FingerDrag::CarriedAlive() const {
    bool alive = false;
    if (mCarriedAlive) mCarriedAlive(&alive);
    return alive;
}

void FingerDrag::Update() {
    // A joint its body has already dropped (or that went with its body) is gone for us too, and
    // so is a carried body that was destroyed (its object is gone; nobody to tell).
    if (mJoint && (!mHeld || mHeld->GetComponent<TargetJoint2D>() != mJoint)) Forget();
    if (mCarried && !CarriedAlive()) {
        mHeld = nullptr;
        Forget();
    }
    if (!mCamera || Input::touchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    const Vec2 w = TouchWorldPoint(mCamera, touch, depth);

    if (touch.phase == TouchPhase::Began) {
        // A new finger while an old grab lingers (a lost release): the old one goes first, so a
        // body is never pulled by two fingers' joints.
        Release();
        PhysicsWorld2D* world = PhysicsWorld2D::Of(mRoot);
        if (!world) return;
        Collider2D* collider = world->OverlapPoint(w, mLayers);
        Rigidbody2D* body = collider ? collider->attachedRigidbody() : nullptr;
        if (!body || (canGrab && !canGrab(body))) return;
        if (holdFor && holdFor(collider) == Hold::Carry) {
            mCarried = collider;
            mCarriedAlive = collider->Guarded([](bool* alive) { *alive = true; });
            mHeld = body->gameObject();
        } else {
            mJoint = GrabAt(world, mLayers, w);
            if (!mJoint) return;
            mHeld = mJoint->gameObject();
        }
        if (onGrab) onGrab(mHeld);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // Held bodies also drop their joint on the pointer's release (ReleaseGrabOnPointerUp);
        // whichever runs first removes it, and removing twice is harmless.
        Release();
    }
    if (mJoint) mJoint->SetTarget(w);
    if (mCarried)
        if (Rigidbody2D* body = mCarried->attachedRigidbody()) body->MovePosition(w);
}

void ReleaseGrabOnPointerUp(GameObject* body) {
    if (!body || !Input::GetMouseButtonUp(0)) return;
    if (auto* joint = body->GetComponent<TargetJoint2D>()) body->RemoveComponent(joint);
}

}  // namespace MiniCommon
