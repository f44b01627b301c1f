// Ball sounds: hits overlap one another, each at the speed of the ball that was met.
#include "games/mini/pool/ball_audio.h"

#include "app/utils.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace MiniPool {
using namespace engine;

void BallAudio::Start() {
    mAudio = GetComponent<AudioSource>();
}

void BallAudio::PlayDropAudio() {
    if (!mAudio || !mAudioDrop) return;
    mAudio->SetVolume(1);
    mAudio->PlayOneShot(mAudioDrop);
}

void BallAudio::OnCollisionEnter2D(const Collision2D& collision) {
    // Cushions have no body: they sound on their own (BorderAudio). A ball without hit takes
    // stays silent rather than picking from nothing.
    if (!collision.rigidbody || !mAudio || mAudioHits.empty()) return;
    const auto& clip = mAudioHits[App::Utils::GetRandomInt((int)mAudioHits.size())];
    mAudio->SetVolume(collision.rigidbody->speed() / kFullVolumeSpeed);
    mAudio->PlayOneShot(clip);
}

}  // namespace MiniPool
