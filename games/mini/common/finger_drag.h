// The finger drag shared by the flat physics toys: a touch on a body holds it by a spring joint.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
class PhysicsWorld2D;
class TargetJoint2D;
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

// One frame of a toy's drag, run by its Game: a first touch that begins on a body grabs it, the
// first touch ending forgets the joint, and a joint still held follows the finger. `joint` is the
// Game's own field; `held` remembers whose joint it is, so a joint the body already dropped is
// never touched again.
void UpdateFingerDrag(engine::GameObject* gameRoot, const engine::Camera* camera, uint32_t layers,
                      engine::TargetJoint2D*& joint, engine::GameObject*& held);

// The held body's side: when the primary pointer is released it drops its own grab joint.
void ReleaseGrabOnPointerUp(engine::GameObject* body);

}  // namespace MiniCommon
