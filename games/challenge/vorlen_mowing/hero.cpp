// The hero's walk and the following camera.
#include "games/challenge/vorlen_mowing/hero.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace VorlenMowing {
using namespace engine;

// mMoveVec is an offset that lasts until SetMoveVec changes it, so the hero keeps walking while
// the finger rests.
void Hero::Update() {
    const float len2 = mMoveVec.x * mMoveVec.x + mMoveVec.y * mMoveVec.y;
    if (len2 < 1e-10f) return;
    const Vec3 p = transform().position();
    const float len = std::sqrt(len2), step = kSpeed * Time::deltaTime();
    // Caps the move at one step: offset (2, 0) with a 0.02 s frame gives k = 0.01, a move of 0.02.
    const float k = len <= step ? 1 : step / len;
    const Vec3 to{p.x + mMoveVec.x * k, p.y + mMoveVec.y * k, p.z};
    if (auto* body = GetComponent<Rigidbody2D>())
        body->SetPosition({to.x, to.y});
    else
        transform().SetPosition(to);
    // Placed from the computed point, whichever branch moved the hero; z stays fixed.
    if (mCamera)
        mCamera->transform().SetPosition({to.x + kCameraOffset.x, to.y + kCameraOffset.y, kCameraOffset.z});
}

}  // namespace VorlenMowing
