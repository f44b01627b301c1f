// The find-the-love-letter toy: the deal, the drag, the find and its reward.
#include "games/mini/find_love_letters/game.h"

#include "app/game_shell.h"
#include "app/utils.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/find_love_letters/letter.h"

namespace FindLoveLetters {
using namespace engine;

Game::Game() {
    // Registers the method under the string that OnGrab passes to Invoke, so the two spellings
    // must match.
    Bind("InitLetters", [this] { InitLetters(); });
}

float Game::GetRandomFloat() {
    return App::Utils::GetRandom() - 0.5f;
}

// The camera and drag layers are handed to the drag here, so both must be set before Start runs.
void Game::Start() {
    mDrag = MiniCommon::FingerDrag(gameObject(), mCamera, m_DragLayers);
    mDrag.onGrab = [this](GameObject* held) { OnGrab(held); };
    // Loaded before the first deal because InitLetters ends in Shuffle, which stays silent while
    // this list is empty.
    mShuffles = MiniCommon::PreloadHitSounds(kShuffleRecipe, kShuffleTakes);
    InitLetters();
}

void Game::InitLetters() {
    if (!mLetterContainer) return;
    // Destroyed letters remain children for now, marked as pending, so the index can walk the
    // whole list; the new pile is added beside them.
    for (int i = 0; i < mLetterContainer->childCount(); ++i) Destroy(mLetterContainer->GetChild(i));
    // n counts down from 0 to -99, which puts the last letter at a depth of -99 * 0.2 = -19.8.
    for (int n = 0; n > -kLetters; --n) {
        GameObject* obj = Resources::Instantiate(mLetterPrefab, mLetterContainer);
        if (!obj) return;
        Letter* letter = obj->GetComponent<Letter>();
        if (letter) letter->SetIsLoveLetter(n == 0);
        if (n == 0) {
            if (mLetterTip && letter) mLetterTip->SetSprite(letter->GetLetterSprite());
            obj->SetName("LoveLetter");
        }
        // Drawn in this order: the turn, then x, the camera's size, y.
        const float r = App::Utils::GetRandom();
        const float a = GetRandomFloat();
        const float h = mCamera ? mCamera->orthographicSize : 5;
        const float c = GetRandomFloat();
        // Each letter a little nearer the camera than the one before: the love letter, dealt
        // first, lies under them all.
        obj->transform().SetEulerZ(r * 360);
        // With a half-height of 10, x runs from -4.9 to 5; y runs from -4.269 to 3.75 whatever the
        // camera's size.
        obj->transform().SetPosition({a * h, c * 8.1f - 0.3f, n * 0.2f});
    }
    mIsFound = false;
    Shuffle();
}

void Game::OnGrab(GameObject* held) {
    Letter* letter = held->GetComponent<Letter>();
    if (!mIsFound && letter && letter->IsLoveLetter()) {
        // Set at once, so grabbing the same letter again before the next deal neither pays nor
        // schedules another pile.
        mIsFound = true;
        if (auto* audio = GetComponent<AudioSource>()) audio->Play();
        Invoke("InitLetters", kNextPileDelay);
        if (App::GameShell::instance) App::GameShell::instance->ChangeGold(kFoundGold);
        if (mHearts) {
            // A depth of -25 is nearer the camera than the top letter at -19.8, so the hearts are
            // not buried in the pile.
            mHearts->transform().SetPosition(
                {held->transform().position().x, held->transform().position().y, -25});
            mHearts->Emit(18);
        }
        return;
    }
    Shuffle();
}

void Game::Shuffle() {
    if (!mShuffle || mShuffles.empty()) return;
    mShuffle->PlayOneShot(mShuffles[App::Utils::GetRandomInt((int)mShuffles.size())], 0.7f);
}

void Game::Update() {
    mDrag.Update();
}

}  // namespace FindLoveLetters
