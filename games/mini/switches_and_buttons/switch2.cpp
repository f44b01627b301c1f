// The toggle flips once per touch; letting go changes nothing.
#include "games/mini/switches_and_buttons/switch2.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"

namespace MiniSwitchesAndButtons {
using namespace engine;

void Switch2::Start() {
    mSprite = GetComponent<SpriteRenderer>();
}

void Switch2::OnCollisionEnter2D(const Collision2D&) {
    mStatus = !mStatus;
    if (mSprite) mSprite->sprite = mStatus ? mSpriteOn : mSpriteOff;
    if (auto* audio = GetComponent<AudioSource>()) audio->Play();
}

}  // namespace MiniSwitchesAndButtons
