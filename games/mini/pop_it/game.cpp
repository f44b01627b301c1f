// The pop-it toy: the board in play, its pops, and the change to a fresh board.
#include "games/mini/pop_it/game.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "games/mini/common/random_clip.h"

namespace MiniPopIt {
using namespace engine;

namespace {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const Vec3 d = to - from;
    const float length = d.Length();
    if (length <= maxDistance || length == 0) return to;
    return from + d * (maxDistance / length);
}

}  // namespace

Game::Game() {
    Bind("SendNewToy", [this] { SendNewToy(); });
}

void Game::Start() {
    instance = this;
    mAudio = GetComponent<AudioSource>();
    mToy = Resources::Instantiate(mToyPrefab, gameObject());
    if (mToy) mToy->transform().SetLocalPosition(mPosZero);
}

void Game::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Game::Update() {
    if (!mNewToy) return;
    const float step = kSlideSpeed * Time::deltaTime();
    // The incoming board pushes the used one out: both move together, at the same speed.
    if (mToy)
        mToy->transform().SetLocalPosition(MoveTowards(mToy->transform().localPosition(), mPosOut, step));
    Transform& incoming = mNewToy->transform();
    incoming.SetLocalPosition(MoveTowards(incoming.localPosition(), mPosZero, step));
    if (Vec3::Distance(incoming.localPosition(), mPosZero) < kArrived) {
        if (mToy) Destroy(mToy);
        mToy = mNewToy;
        mNewToy = nullptr;
    }
}

void Game::OnPopIt() {
    MiniCommon::PlayRandomClip(mAudio, mAudioList);
    ++mPopCount;
    if (mPopCount >= kPopsPerBoard) Invoke("SendNewToy", kNextBoardDelay);
}

void Game::SendNewToy() {
    mPopCount = 0;
    mNewToy = Resources::Instantiate(mToyPrefab, gameObject());
    // It starts as far left of the middle as the used board goes right.
    if (mNewToy) mNewToy->transform().SetLocalPosition(-mPosOut);
}

}  // namespace MiniPopIt
