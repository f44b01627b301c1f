// A letter's face and heart, and its side of letting go.
#include "games/mini/find_love_letters/letter.h"

#include "app/utils.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "games/mini/common/finger_drag.h"

namespace FindLoveLetters {
using namespace engine;

void Letter::SetIsLoveLetter(bool isHeart) {
    mIsLoveLetter = isHeart;
    if (mHeart) mHeart->SetActive(mIsLoveLetter);
    // Every call draws a new face, even if the flag is unchanged, so read GetLetterSprite() only
    // afterwards.
    RandomLetter();
}

void Letter::RandomLetter() {
    // With no faces to pick from, the stored path and the shown picture both stay as they were.
    if (mLetterSpriteList.empty()) return;
    mLetterSprite = mLetterSpriteList[App::Utils::GetRandomInt((int)mLetterSpriteList.size())];
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetSprite(mLetterSprite);
}

void Letter::Update() {
    MiniCommon::ReleaseGrabOnPointerUp(gameObject());
}

}  // namespace FindLoveLetters
