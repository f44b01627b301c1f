// The finger marker's following and parking.
#include "games/mini/common/finger_marker.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/platform/input.h"
#include "games/mini/common/finger_drag.h"

namespace MiniCommon {
using namespace engine;

void FingerMarker::Start() { JumpTo(parkPosition); }

void FingerMarker::JumpTo(Vec2 p) {
    if (auto* body = GetComponent<Rigidbody2D>())
        body->SetPosition(p);
    else
        transform().SetPosition({p.x, p.y, transform().position().z});
}

void FingerMarker::Update() {
    if (!camera || Input::touchCount() == 0) {
        if (mTouching) JumpTo(parkPosition);
        mTouching = false;
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    const Vec2 w = TouchWorldPoint(camera, touch, depth);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        JumpTo(parkPosition);
        mTouching = false;
    } else if (touch.phase == TouchPhase::Began || !mTouching) {
        JumpTo(w);
        mTouching = true;
    } else if (auto* body = GetComponent<Rigidbody2D>()) {
        body->MovePosition(w);
    }
}

GameObject* AddFingerMarker(GameObject* parent, const Camera* camera, float radius, int layer, Vec2 parkPosition,
                            const char* name) {
    GameObject* hand = parent->AddChild(name);
    hand->SetLayer(layer);
    hand->transform().SetLocalPosition({parkPosition.x, parkPosition.y, 0});
    auto* body = hand->AddComponent<Rigidbody2D>();
    body->SetBodyType(BodyType2D::Kinematic);
    hand->AddComponent<CircleCollider2D>(radius)->SetTrigger(true);
    auto* marker = hand->AddComponent<FingerMarker>();
    marker->camera = camera;
    marker->parkPosition = parkPosition;
    return hand;
}

}  // namespace MiniCommon
