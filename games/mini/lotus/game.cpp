// The lotus pond toy: a touch anywhere on the pond sounds, a touch on a pad holds it.
#include "games/mini/lotus/game.h"

#include "app/utils.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/platform/input.h"

namespace MiniLotus {
using namespace engine;

void Game::Start() {
    mAudio = GetComponent<AudioSource>();
    mDrag = MiniCommon::FingerDrag(gameObject(), mCamera, m_DragLayers);
}

void Game::Update() {
    // Every new touch dips into the water, pad or no pad; quick touches overlap their sounds.
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began && mAudio &&
        !mAudioClips.empty())
        mAudio->PlayOneShot(mAudioClips[App::Utils::GetRandomInt((int)mAudioClips.size())]);
    mDrag.Update();
}

}  // namespace MiniLotus
