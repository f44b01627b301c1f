// An audio player on an object: one clip with volume, pitch, loop and mute, plus overlapping one-shots.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : mClip(std::move(clip)) {}

    // Changing the clip stops the one playing; the next Play() starts the new one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return mClip; }

    // 0 to 1; louder or negative values are clamped (games pass speed / 10 and the like).
    void SetVolume(float volume);
    float volume() const { return mVolume; }
    // 0 to 3; 0 holds the sound still and silent, as a resting spinner does.
    void SetPitch(float pitch);
    float pitch() const { return mPitch; }
    void SetLoop(bool loop);
    bool loop() const { return mLoop; }
    // Muted sounds go on playing unheard, so unmuting picks them up where they are.
    void SetMute(bool mute);
    bool mute() const { return mMute; }
    // Plays the clip whenever the source becomes active and enabled (a looping hum from creation).
    void SetPlayOnAwake(bool on) { mPlayOnAwake = on; }
    bool playOnAwake() const { return mPlayOnAwake; }

    // Plays the clip from its start, restarting it when it is already sounding. A source that
    // is not active and enabled does not play.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause() goes on from there.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever is already sounding, at volume() * volumeScale taken now.
    // Up to kMaxOneShots overlap per source; another one cuts the oldest short.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    static constexpr int kMaxOneShots = 8;

    // Whether the clip given by SetClip is sounding (pitch 0 counts, pausing does not);
    // one-shots never count, as games ask this about the main sound.
    bool isPlaying() const { return mMain.playing(); }
    bool isPaused() const { return mMain.paused(); }
    // Seconds into the clip.
    float time() const { return mMain.time(); }
    // One-shots still sounding.
    int oneShotsPlaying() const;
    // Their clips, oldest first (which take of a sound a toy picked).
    std::vector<std::shared_ptr<AudioClip>> oneShotClips() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    float MainGain() const { return mMute ? 0 : mVolume; }
    void ReapOneShots() const;

    struct OneShot {
        Voice voice;
        float gain;  // volume * scale at the time of the play
        std::shared_ptr<AudioClip> clip;
    };

    std::shared_ptr<AudioClip> mClip;
    float mVolume = 1, mPitch = 1;
    bool mLoop = false, mMute = false, mPlayOnAwake = false;
    // Voices notice their end when asked, hence mutable behind the const queries.
    mutable Voice mMain;
    mutable std::vector<OneShot> mOneShots;
};

}  // namespace engine
