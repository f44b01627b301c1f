// The stone balance toy: the intro, new stones and the drag that wakes a resting stone.
#include "games/mini/balance/game.h"

#include "app/utils.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/resources/resources.h"
#include "games/mini/balance/stone.h"
#include "games/mini/common/hit_sound.h"
#include "i18n/screen_adapters.h"

namespace MiniBalance {
using namespace engine;

Game::Game() {
    Bind("FallStoneBase", [this] { FallStoneBase(); });
}

Game::~Game() {
    if (instance == this) instance = nullptr;
}

void Game::Start() {
    instance = this;
    // The scenes take the visible width as 7.5 units: the screen rule gives the height.
    mScreenHeightHalf = (float)App::ScreenRule::HalfHeight();
    mDrag = MiniCommon::FingerDrag(gameObject(), mCamera, m_DragLayers);
    // A stone waiting at the top hangs still (kinematic) until a finger takes it.
    mDrag.onGrab = [](GameObject* held) {
        if (auto* body = held->GetComponent<Rigidbody2D>(); body && body->isKinematic())
            body->SetBodyType(BodyType2D::Dynamic);
    };
    mDrag.onRelease = [](GameObject* held) {
        if (auto* stone = held->GetComponent<Stone>()) stone->LetGo();
    };
    mClacks = MiniCommon::PreloadHitSounds(Stone::kClackRecipe, Stone::kClackVariants);
    MoveBaseTo(0 - mScreenHeightHalf);
    Invoke("FallStoneBase", kFallDelay);
}

void Game::MoveBaseTo(float y) {
    if (!mStoneBase) return;
    if (auto* body = mStoneBase->GetComponent<Rigidbody2D>()) body->MovePosition({body->position().x, y});
}

void Game::FixedUpdate() {
    if (!mStoneBaseFall) return;
    mStoneBaseFallCurr += kFallStep;
    if (mStoneBaseFallCurr >= mStoneBaseFallMax) {
        mStoneBaseFall = false;
        ShowRandomStone();
    }
    MoveBaseTo(-mStoneBaseFallCurr / 100 - mScreenHeightHalf);
}

GameObject* Game::ShowRandomStone() {
    if (mStonePrefab.empty()) return nullptr;
    const int i = App::Utils::GetRandomInt((int)mStonePrefab.size());
    GameObject* stone = Resources::Instantiate(mStonePrefab[i], mStoneRoot);
    if (stone) stone->transform().SetPosition({0, mScreenHeightHalf - 1, 0});
    return stone;
}

void Game::Update() {
    mDrag.Update();
}

}  // namespace MiniBalance
