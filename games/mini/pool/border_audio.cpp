// Cushion thumps: one at a time per cushion, restarted by every ball that arrives.
#include "games/mini/pool/border_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace MiniPool {
using namespace engine;

void BorderAudio::Start() {
    mAudio = GetComponent<AudioSource>();
}

void BorderAudio::OnCollisionEnter2D(const Collision2D& collision) {
    if (!collision.rigidbody || !mAudio) return;
    mAudio->SetVolume(collision.rigidbody->speed() / kFullVolumeSpeed);
    mAudio->Play();
}

}  // namespace MiniPool
