// Hit sounds for loose pieces.
#include "games/mini/common/hit_sound_on_contact.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "games/mini/common/hit_sound.h"

namespace MiniCommon {

// Finds the player once at start and passes the speed of each beginning collision to PlayHitSound,
// which stays silent when no player was found.
void HitSoundOnContact::Start() {
    audio = GetComponent<engine::AudioSource>();
}

void HitSoundOnContact::OnCollisionEnter2D(const engine::Collision2D& collision) {
    PlayHitSound(audio, collision.relativeSpeed(), recipe, variants);
}

}  // namespace MiniCommon
