// The joystick (touch point minus where the touch began), a pig every tenth frame, tips on hits.
#include "games/challenge/vorlen_mowing/game.h"

#include "app/utils.h"
#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "games/challenge/vorlen_mowing/hero.h"

namespace VorlenMowing {
using namespace engine;

void Game::Awake() {
    instance = this;
}
void Game::Start() {
    instance = this;
}
void Game::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Vec3 Game::GetHeroPosition() const {
    return mHero ? mHero->transform().position() : Vec3{};
}

void Game::SteerByKeys() {
    // Arrows (and a remote's d-pad) steer too: each press sets the walking direction, the
    // opposite arrow or Return stops, so a TV player can walk without a touch screen.
    if (!mHero) return;
    struct {
        Key key;
        Vec3 dir;
    } const arrows[] = {
        {Key::Up, {0, 1, 0}}, {Key::Down, {0, -1, 0}}, {Key::Left, {-1, 0, 0}}, {Key::Right, {1, 0, 0}}};
    for (const auto& a : arrows) {
        if (!Input::GetKeyDown(a.key)) continue;
        const Vec3 now = mHero->mMoveVec;
        const bool opposite = now.x * a.dir.x + now.y * a.dir.y < -0.5f;
        mHero->SetMoveVec(opposite ? Vec3{} : a.dir);
    }
    if (Input::GetKeyDown(Key::Return) || Input::GetJoystickButton0Down(1)) mHero->SetMoveVec({});
}

void Game::Update() {
    // A press on the shell's buttons (settings, home) is theirs, not the joystick's.
    if (Input::touchCount() > 0 && mCamera && !EventSystem::pointerOverUI()) {
        const Touch& touch = Input::GetTouch(0);
        const Vec3 w3 = mCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
        const Vec3 w{w3.x, w3.y, 0};
        switch (touch.phase) {
            case TouchPhase::Began:
                mJoytickHoldPoint = w;
                mSteering = true;
                break;
            case TouchPhase::Moved:
                mMoveDirect = w - mJoytickHoldPoint;
                if (mHero) mHero->SetMoveVec(mMoveDirect);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (mHero) mHero->SetMoveVec({});
                mSteering = false;
                break;
            case TouchPhase::Stationary:
                break;
        }
    } else {
        mSteering = false;
    }
    SteerByKeys();

    if (mEnemyDelta++ == kSpawnEveryFrames - 1) {
        const float r1 = App::Utils::GetRandom(), r2 = App::Utils::GetRandom();
        const Vec3 hero = GetHeroPosition();
        if (GameObject* pig = Resources::Instantiate(mPigPrefab, mEnemyContainer))
            pig->transform().SetPosition(
                {hero.x + (r1 - 0.5f) * 2 * kSpawnHalfRange, hero.y + (r2 - 0.5f) * 2 * kSpawnHalfRange, 0});
        mEnemyDelta = 0;
    }
}

void Game::ShowDamage(float, Vec3 position) {
    if (!mCamera || !mCanvas) return;
    GameObject* tip = Resources::Instantiate(mDamageTipPrefab, mCanvas->gameObject());
    if (!tip) return;
    auto* rt = tip->GetComponent<RectTransform>();
    auto* canvas = mCanvas->GetComponent<Canvas>();
    if (!rt || !canvas) return;
    // The tips hang from the canvas's bottom-left corner, in canvas units.
    const Vec3 s = mCamera->WorldToScreenPoint(position);
    const float k = canvas->scaleFactor();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({s.x / k, s.y / k + kTipLift});
}

}  // namespace VorlenMowing
