// SoundPlayTime: the timer that decides when the object's clip plays.
#include "games/mini/common/sound_play_time.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

using namespace engine;

// Plays the clip when two clocks agree: timer has climbed to waitTime and loopTime has run down to
// zero. Start either plays at once or leaves the first play to Update, which refills loopTime
// after each play. Without loopCheck the first play ends in RemoveSelf, whose flag keeps Update
// from playing again.
void SoundPlayTime::Start() {
    loopTime = loopWaitTime;
    audioSource = GetComponent<AudioSource>();
    if (!audioSource) {
        // Nothing to play on: say where, rather than ticking away silently for ever.
        Log::Error(Str("SoundPlayTime: no AudioSource on ", gameObject()->Path()));
        RemoveSelf();
        return;
    }
    audioSource->SetPlayOnAwake(playOnAwake);
    if (audioSource->playOnAwake()) {
        PlaySound();
        if (!loopCheck) RemoveSelf();
    } else {
        // The interval must not delay the first timed play: with waitTime 0.99 and loopWaitTime
        // 0.49 it is due at 0.99 s, not held by loopTime.
        loopTime = 0;
    }
}

void SoundPlayTime::Update() {
    if (mRemoved || !audioSource) return;
    loopTime -= Time::deltaTime();
    timer += Time::deltaTime();
    if (timer < waitTime || loopTime > 0) return;
    PlaySound();
    loopTime = loopWaitTime;
    if (!loopCheck) RemoveSelf();
}

void SoundPlayTime::PlaySound() {
    if (sound01) audioSource->SetClip(sound01);
    audioSource->Play();
}

void SoundPlayTime::RemoveSelf() {
    mRemoved = true;
    gameObject()->RemoveComponent(this);
}
