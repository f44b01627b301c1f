// The ping-pong cup toy: grabbing the ball, counting landings, moving the cup.
#include "games/mini/ping_pong_cup/game.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/ui/text.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/ping_pong_cup/ball.h"
#include "games/mini/ping_pong_cup/scene.h"

namespace MiniPingPongCup {
using namespace engine;

Game::Game() {
    Bind("ReviveResetEnable", [this] { ReviveResetEnable(); });
}

Game::~Game() {
    if (instance == this) instance = nullptr;
}

void Game::Start() {
    instance = this;
    // Only the ball flies: a touch that finds the cup (or anything else that does not move by
    // itself) holds nothing.
    mDrag = MiniCommon::FingerDrag(gameObject(), mCamera, m_DragLayers);
    mDrag.canGrab = [](Rigidbody2D* body) { return body->isDynamic(); };
    mBounces = MiniCommon::PreloadHitSounds(Ball::kBounceRecipe, Ball::kBounceVariants);
    ResetCup();
}

void Game::ResetCup() {
    if (!mCup) return;
    const int i = ((mCupIndex % 5) + 5) % 5;
    mCup->transform().SetLocalPosition(mCupPositionList[i]);
    const Vec3 r = mCupRotationList[i];
    mCup->transform().SetRotation(Quat::AxisAngle({0, 0, 1}, r.z) * Quat::AxisAngle({1, 0, 0}, r.x) *
                                  Quat::AxisAngle({0, 1, 0}, r.y));
}

void Game::NextCup() {
    if (!mResetEnable) return;
    mResetEnable = false;
    ++mCupIndex;
    if (mScore) mScore->SetText(std::to_string(mCupIndex));
    if (mBall) {
        if (auto* body = mBall->GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
        mBall->transform().SetLocalPosition({kBallStart.x, kBallStart.y, 0});
        if (mBall->childCount() > 0) mBall->GetChild(0)->transform().SetLocalScale(kBallPictureScale);
    }
    ResetCup();
    Invoke("ReviveResetEnable", kLandingGuard);
}

void Game::Update() {
    mDrag.Update();
}

}  // namespace MiniPingPongCup
