// A cell's mark: placed once, turned a random quarter, faded in, reported to the game.
#include "games/mini/tic_tac_toe/place.h"

#include <string>

#include "app/utils.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "games/mini/tic_tac_toe/game.h"

namespace MiniTicTacToe {
using namespace engine;

void Place::Start() {
    mSprite = GetComponent<SpriteRenderer>();
    Init();
}

void Place::Init() {
    if (mSprite) mSprite->color = mColorNone;
    mVal = 0;
    mAlpha = 0;
}

void Place::Update() {
    if (mVal > 0 && mAlpha < 1) {
        mAlpha += kFadeStep;
        if (mSprite) mSprite->color = Color(1, 1, 1, mAlpha);
    }
}

void Place::OnTriggerEnter2D(Collider2D*) {
    PlaceVal(1);
}

void Place::PlaceVal(int val) {
    if (mVal > 0) return;
    Log::Info("确定落子 index=" + std::to_string(mIndex) + ", val=" + std::to_string(val));
    mVal = val;
    if (mSprite) mSprite->sprite = val == 1 ? mSpriteCross : mSpriteRound;
    // Hand-drawn marks look less stamped when each sits at its own quarter turn.
    transform().SetLocalEulerZ(App::Utils::GetRandomInt(4) * 90.0f);
    if (Game::instance) Game::instance->FinishTurn(mIndex, mVal);
}

}  // namespace MiniTicTacToe
