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

void UpdateFingerDrag(GameObject* gameRoot, const Camera* camera, uint32_t layers, TargetJoint2D*& joint,
                      GameObject*& held) {
    // A joint its body has already dropped (or that went with its body) is gone for us too.
    if (joint && (!held || held->GetComponent<TargetJoint2D>() != joint)) {
        joint = nullptr;
        held = nullptr;
    }
    if (!camera || Input::touchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    Vec3 w3 = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    Vec2 w{w3.x, w3.y};

    if (touch.phase == TouchPhase::Began) {
        // A new finger while an old grab lingers (a lost release): the old one goes first, so a
        // body is never pulled by two fingers' joints.
        if (joint) held->RemoveComponent(joint);
        joint = nullptr;
        held = nullptr;
        TargetJoint2D* grabbed = GrabAt(PhysicsWorld2D::Of(gameRoot), layers, w);
        if (!grabbed) return;
        joint = grabbed;
        held = grabbed->gameObject();
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // The body drops the joint itself when the pointer is released; a first touch that is not
        // the pointer (another finger) would leave it pulling, so it goes here in that case.
        if (joint && !Input::GetMouseButtonUp(0)) held->RemoveComponent(joint);
        joint = nullptr;
        held = nullptr;
    }
    if (joint) joint->SetTarget(w);
}

void ReleaseGrabOnPointerUp(GameObject* body) {
    if (!body || !Input::GetMouseButtonUp(0)) return;
    if (auto* joint = body->GetComponent<TargetJoint2D>()) body->RemoveComponent(joint);
}

}  // namespace MiniCommon
