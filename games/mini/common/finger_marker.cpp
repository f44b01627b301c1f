// The finger marker's following and parking.
#include "games/mini/common/finger_marker.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/platform/input.h"
#include "games/mini/common/finger_drag.h"

namespace MiniCommon {
using namespace engine;

void FingerMarker::Start() {
    JumpTo(parkPosition);
}

void FingerMarker::JumpTo(Vec2 p) {
    if (auto* body = GetComponent<Rigidbody2D>())
        body->SetPosition(p);
    else
        transform().SetPosition({p.x, p.y, transform().position().z});
}

void FingerMarker::FixedUpdate() {
    // Fixed updates run just before each physics step: that step sees the marker where it is.
    mSeen = true;
}

void FingerMarker::Jump(Vec2 p) {
    mJumps.push_back(p);
    // Taps every frame for ever would outrun the steps; the oldest waiting ones give way.
    while (mJumps.size() > kMaxWaitingJumps) mJumps.pop_front();
    TakeNextJump();
}

void FingerMarker::TakeNextJump() {
    if (!mSeen || mJumps.empty()) return;
    JumpTo(mJumps.front());
    mJumps.pop_front();
    mSeen = false;
}

void FingerMarker::Update() {
    TakeNextJump();
    if (!camera || Input::touchCount() == 0) {
        if (mTouching) Jump(parkPosition);
        mTouching = false;
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    const Vec2 w = TouchWorldPoint(camera, touch, depth);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        Jump(parkPosition);
        mTouching = false;
    } else if (touch.phase == TouchPhase::Began || !mTouching) {
        Jump(w);
        mTouching = true;
    } else if (!mJumps.empty()) {
        // The jump to this finger still waits: it goes to where the finger is now.
        mJumps.back() = w;
    } else if (auto* body = GetComponent<Rigidbody2D>()) {
        body->MovePosition(w);
    }
}

GameObject* AddFingerMarker(GameObject* parent, const Camera* camera, float radius, int layer,
                            Vec2 parkPosition, const char* name) {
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
