// The pull point follows the finger; a lift lets the ball go.
#include "games/mini/smiley_boom_boom/game.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "games/mini/common/finger_drag.h"
#include "games/mini/smiley_boom_boom/ball.h"

namespace SmileyBoomBoom {
using namespace engine;

void Game::Start() {
    mAudio = GetComponent<AudioSource>();
}

void Game::Update() {
    if (Input::touchCount() == 0) {
        if (mIshold) {
            mIshold = false;
            if (mBall) mBall->TryBoom();
        }
        if (mHand) mHand->transform().SetPosition({0, 0, 0});
    } else {
        const Touch& touch = Input::GetTouch(0);
        // A finger that rests leaves the pull point where it was.
        if ((touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) && mCamera && mHand) {
            const Vec2 w = MiniCommon::TouchWorldPoint(mCamera, touch);
            mHand->transform().SetPosition({w.x, w.y, 0});
            mIshold = true;
        }
    }
    if (mAudio && mBall) mAudio->SetVolume(mBall->GetBoomForce() / kFullStretch);
}

}  // namespace SmileyBoomBoom
