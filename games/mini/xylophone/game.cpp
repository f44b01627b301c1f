// The mallet under the finger: at the finger's point, at the mallet's own distance from the camera.
#include "games/mini/xylophone/game.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace MiniXylophone {
using namespace engine;

void Game::Start() {
    if (mBall) mBall->Teleport(mRestPosition);
}

void Game::Update() {
    if (!mCamera || !mBall) return;
    const bool touching = Input::touchCount() > 0;
    const TouchPhase phase = touching ? Input::GetTouch(0).phase : TouchPhase::Ended;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        // Lifted off the bars, so the next touch strikes afresh, even on the bar just played.
        if (mHeld) mBall->Teleport(mRestPosition);
        mHeld = false;
        return;
    }
    if (phase != TouchPhase::Began && phase != TouchPhase::Moved) return;
    const Vec2 p = Input::GetTouch(0).position;
    const float depth = mCamera->WorldToScreenPoint(mBall->position()).z;
    const Vec3 w = mCamera->ScreenToWorldPoint({p.x, p.y, depth});
    // A new touch puts the mallet down where it lands; only a sliding finger sweeps it, so
    // every bar on the slide's way sounds and none between the rest and the touch.
    if (phase == TouchPhase::Began || !mHeld)
        mBall->Teleport(w);
    else
        mBall->MovePosition(w);
    mHeld = true;
}

}  // namespace MiniXylophone
