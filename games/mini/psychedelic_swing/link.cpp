// The swing's push at the start and its small pushes at the marks.
#include "games/mini/psychedelic_swing/link.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace PsychedelicSwing {
using namespace engine;

void Link::Start() {
    mBody = GetComponent<Rigidbody2D>();
    if (mBody) mBody->SetVelocity(kStartVelocity);
}

void Link::OnTriggerEnter2D(Collider2D* other) {
    const std::string& mark = other->gameObject()->name();
    if (mark == "F1") {
        mWillForce = true;
    } else if (mark == "F2" && mWillForce) {
        mWillForce = false;
        if (mBody && mBody->velocity().x < kPushBelow) mBody->AddForce(kPush);
    }
}

}  // namespace PsychedelicSwing
