// Plays a clip on its object's audio player once after a delay, or over and over at an interval.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Goes on an object that also has an AudioSource. Without playOnAwake the clip plays `waitTime`
// seconds after creation (and with loopCheck every `loopWaitTime` seconds after that); with
// playOnAwake it plays at creation and, with loopCheck, again whenever `loopWaitTime` has passed
// and `waitTime` has been reached. Without loopCheck the component removes itself after its play.
class SoundPlayTime : public engine::Component {
  public:
    bool playOnAwake = false;
    bool loopCheck = false;
    float timer = 0;         // seconds since creation
    float waitTime = 1.0f;   // seconds before the first timed play
    float loopTime = 0;      // seconds until the next timed play may happen
    float loopWaitTime = 0;  // seconds between repeated plays
    std::shared_ptr<engine::AudioClip> sound01;
    engine::AudioSource* audioSource = nullptr;

    void Start() override;
    void Update() override;

  private:
    void PlaySound();
    void RemoveSelf();

    bool mRemoved = false;
};
