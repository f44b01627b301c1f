// The pool table's play: aiming from the white ball, the shot, the quiet table and new racks.
#include "games/mini/pool/game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/mini/common/finger_drag.h"
#include "games/mini/pool/ball_white.h"

namespace MiniPool {
using namespace engine;

const Vec2 Game::kRack[kRackSize] = {
    {0, 2.0f},                                                             //
    {-0.25f, 2.44f},  {0.25f, 2.44f},                                      //
    {-0.51f, 2.88f},  {0, 2.88f},       {0.51f, 2.88f},                    //
    {-0.762f, 3.32f}, {-0.255f, 3.32f}, {0.255f, 3.32f}, {0.762f, 3.32f},  //
    {-1.02f, 3.76f},  {-0.51f, 3.76f},  {0, 3.76f},      {0.51f, 3.76f},  {1.02f, 3.76f},
};

Game::Game() {
    Bind("CheckQuiet", [this] { CheckQuiet(); });
    Bind("StartNewLevel", [this] { StartNewLevel(); });
}

void Game::Start() {
    FixScorePosition();
    FillRedBalls();
}

void Game::FillRedBalls() {
    for (const Vec2& p : kRack)
        if (GameObject* ball = Resources::Instantiate(mRedBallPrefab, mRedBallList))
            ball->transform().SetPosition({p.x, p.y, 0});
}

void Game::StartNewLevel() {
    FillRedBalls();
    if (mWhiteBall) mWhiteBall->PlaceAt(BallWhite::kSpot);
    mScoreNum = 0;
    ShowScore();
}

void Game::CheckQuiet() {
    if (mStatus != Status::Run || !mWhiteBall) return;
    if (!mWhiteBall->IsIdle()) {
        mWhiteBall->GotoIdle(false);
        return;
    }
    for (int i = 0; i < mRedBallList->childCount(); ++i) {
        auto* body = mRedBallList->GetChild(i)->GetComponent<Rigidbody2D>();
        if (body && body->speed() > kQuietSpeed) {
            mWhiteBall->GotoIdle(false);
            return;
        }
    }
    mStatus = Status::Idle;
    // The checks queued in the shot's last second would otherwise still run, and one landing
    // just after the next shot (before its push has moved the ball) would end that shot at once.
    CancelInvoke("CheckQuiet");
    mWhiteBall->GotoIdle(true);
    // A ball still fading in a pocket is still on the table: the rack waits for the next quiet.
    if (mRedBallList->childCount() == 0) Invoke("StartNewLevel", kNewRackDelay);
}

void Game::ShowScore() {
    if (mScore) mScore->SetText(std::to_string(mScoreNum));
}

void Game::FixScorePosition() {
    if (!mCamera || !mScoreBg || !mScore) return;
    const Vec3 s = mCamera->WorldToScreenPoint(mScoreBg->transform().position());
    // The overlay is laid out in canvas units from its bottom-left corner.
    const Canvas* canvas =
        mScore->GetComponent<RectTransform>() ? mScore->GetComponent<RectTransform>()->canvas() : nullptr;
    const float k = canvas ? canvas->scaleFactor() : 1;
    mScore->transform().SetLocalPosition({s.x / k, s.y / k, 0});
}

Vec3 Game::TouchOnTable() const {
    if (!mCamera || Input::touchCount() == 0) return {};
    const float depth = std::fabs(mCamera->transform().position().z);
    const Vec2 p = MiniCommon::TouchWorldPoint(mCamera, Input::GetTouch(0), depth);
    return {p.x, p.y, 0};
}

void Game::FixHandPosition() {
    if (Input::touchCount() == 0) return;
    const Vec3 p = TouchOnTable();
    if (mHand) mHand->transform().SetPosition(p);
    if (mWhiteBall) mWhiteBall->SetPowerPoint(p);
}

void Game::CheckWhiteBall(Vec3 worldPos) {
    if (!mWhiteBall) return;
    if (mStatus == Status::Idle && Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
        PhysicsWorld2D* world = PhysicsWorld2D::Of(gameObject());
        Collider2D* hit = world ? world->OverlapPoint({worldPos.x, worldPos.y}, m_DragLayers) : nullptr;
        if (!hit || !hit->attachedRigidbody()) return;
        if (hit->gameObject()->name() == "BallWhite") {
            mStatus = Status::Power;
            mWhiteBall->ResetStatus(false, true);
            if (mHand) mHand->SetActive(true);
            FixHandPosition();
        }
    }
    if (mStatus == Status::Power && Input::touchCount() > 0 &&
        Input::GetTouch(0).phase == TouchPhase::Moved) {
        FixHandPosition();
        mCameraZTarget = mWhiteBall->GetPower() >= kFarPull ? mCameraZMin : mCameraZMax;
    }
    if (mStatus == Status::Power && Input::touchCount() == 0) {
        mCameraZTarget = mCameraZMax;
        mWhiteBall->GotoRun();
        if (mHand) mHand->SetActive(false);
        ++mScoreNum;
        ShowScore();
        mStatus = Status::Run;
        return;
    }
    if (mStatus == Status::Run) Invoke("CheckQuiet", kQuietDelay);
}

void Game::Update() {
    CheckWhiteBall(TouchOnTable());
    if (mCamera && mCameraZ != mCameraZTarget) {
        // The camera takes the value from before the step: it trails mCameraZ by one frame.
        mCamera->transform().SetPosition({0, 0, mCameraZ});
        mCameraZ = mCameraZ > mCameraZTarget ? std::max(mCameraZ - kCameraStep, mCameraZTarget)
                                             : std::min(mCameraZ + kCameraStep, mCameraZTarget);
    } else if (mCamera && mCamera->transform().position().z != mCameraZ) {
        // ... and so takes the last step a frame after mCameraZ arrived, instead of stopping
        // one step short of the near or far position.
        mCamera->transform().SetPosition({0, 0, mCameraZ});
    }
    FixScorePosition();
}

}  // namespace MiniPool
