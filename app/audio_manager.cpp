// Music and tap sound.
#include "app/audio_manager.h"

#include "app/save_manager.h"
#include "engine/audio/audio_source.h"

namespace App {

// Keeps background music in step with the saved music switch and plays taps only while the sound
// switch is on. PlayOrStopMusic reads the switch on each call, so a changed setting is heard after
// the next call.
void AudioManager::Start() {
    instance = this;
    PlayOrStopMusic();
}

void AudioManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AudioManager::PlayOrStopMusic() {
    if (!mMusicPlayer) return;
    if (SaveManager::instance && SaveManager::instance->GetMusic()) {
        // A repeated call leaves music that is already playing alone.
        if (!mMusicPlayer->isPlaying()) mMusicPlayer->Play();
    } else {
        mMusicPlayer->Stop();
    }
}

void AudioManager::StopMusic() {
    if (mMusicPlayer) mMusicPlayer->Stop();
}

void AudioManager::PlayBtnSound() {
    if (mSoundPlayer && mTapClip && SaveManager::instance && SaveManager::instance->GetSound())
        mSoundPlayer->PlayOneShot(mTapClip, 1.0f);
}

}  // namespace App
