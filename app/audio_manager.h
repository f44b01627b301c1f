// The shell's two audio players: background music (music switch) and button taps (sound switch).
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

namespace App {

class AudioManager : public engine::Component {
  public:
    static inline AudioManager* instance = nullptr;
    engine::AudioSource* mMusicPlayer = nullptr;
    engine::AudioSource* mSoundPlayer = nullptr;
    std::shared_ptr<engine::AudioClip> mTapClip;

    void Start() override;
    void OnDestroy() override;
    void PlayOrStopMusic();
    void StopMusic();
    void PlayBtnSound();
};

}  // namespace App
