// One sound being played: on an OpenAL source when there is one, else on a virtual clock.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

class AudioClip;

// The virtual clock follows the engine's unscaled frame time, so a silent run (no device, or
// every source busy) keeps the same playing/finished states as a heard one, and a headless run
// with fixed frames sees the same states on every machine.
// A streamed clip plays through a short queue of buffers that playing() tops up: it is asked
// every frame (AudioSource::Update), so the sound never runs dry while frames keep coming.
class Voice {
  public:
    Voice();
    ~Voice();
    Voice(Voice&& other) noexcept;
    Voice& operator=(Voice&& other) noexcept;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Plays `clip` from its start; a voice already playing is restarted with the new clip.
    void Play(std::shared_ptr<AudioClip> clip, float gain, float pitch, bool loop);
    // Stops and gives the OpenAL source and the clip back.
    void Stop();
    void Pause();
    void Resume();

    // Gain in [0, 1]. Pitch in [0, 3]: 0 holds the sound still and silent (OpenAL refuses
    // pitch 0, so the source is paused underneath while the voice still counts as playing).
    void SetGain(float gain);
    void SetPitch(float pitch);
    void SetLoop(bool loop);

    // Started, not paused, not stopped and not past the end of a clip that does not loop.
    // Notices the end of the clip and frees the source then; refills a stream's queue.
    bool playing();
    bool paused() const { return mState == State::Paused; }
    // Playing or paused: it still holds its clip.
    bool busy() { return playing() || paused(); }
    // Seconds from the clip's start.
    float time();
    bool onDevice() const { return mSource != 0; }

  private:
    enum class State { Stopped, Playing, Paused };
    void Advance();  // moves the virtual clock to now
    void Release();
    bool SourceValid() const;
    void ApplyRunState();  // plays or pauses the OpenAL source to match state and pitch
    struct Stream;
    void StartStream();
    void Feed();  // unqueues what was played, queues fresh blocks, restarts after a gap
    bool StreamEnded();

    std::shared_ptr<AudioClip> mClip;
    AudioHandle mSource = 0;
    uint32_t mGeneration = 0;
    State mState = State::Stopped;
    float mGain = 1, mPitch = 1;
    bool mLoop = false;
    double mPosition = 0;  // virtual clock: seconds into the clip at mSince
    double mSince = 0;
    std::unique_ptr<Stream> mStream;  // only while a streamed clip plays on a source
};

}  // namespace engine
