// A sound in memory: interleaved PCM samples, their rate, and an OpenAL buffer made on first play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/live_count.h"

namespace engine {

class AudioClip {
  public:
    // Samples are interleaved floats in [-1, 1] (louder values are clipped when played). Mono or
    // stereo only; a clip of another shape is refused with an error line and nullptr.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);
    // 16-bit PCM, as WAV files and most decoders give it.
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, const int16_t* pcm, size_t count,
                                                int channels, int frequency);
    // A clip made while it plays (minutes of music that would not fit in memory): each play
    // opens a fresh stream with `open`. It is `frames` frames long; played looping, the stream
    // simply goes on. Its samples() are empty.
    using StreamOpener = std::function<std::unique_ptr<AudioStream>()>;
    static std::shared_ptr<AudioClip> CreateStreamed(std::string name, int channels, int frequency,
                                                     size_t frames, StreamOpener open);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return mName; }
    int channels() const { return mChannels; }
    int frequency() const { return mFrequency; }
    size_t samplesPerChannel() const { return mOpen ? mStreamFrames : mSamples.size() / mChannels; }
    float length() const { return (float)samplesPerChannel() / (float)mFrequency; }
    const std::vector<float>& samples() const { return mSamples; }

    // How many clips exist now (cached or not): a game that was left must give its back.
    static std::size_t LiveCount() { return engine::LiveCount<AudioClip>::count(); }

    bool streamed() const { return (bool)mOpen; }
    // A new stream from the clip's start, or nullptr for a clip held in memory.
    std::unique_ptr<AudioStream> OpenStream() const { return mOpen ? mOpen() : nullptr; }

    // The OpenAL buffer, created the first time a source plays the clip; 0 when running silent
    // and for a streamed clip (its player queues buffers of its own).
    AudioHandle Buffer();

    // Floats to the 16-bit samples OpenAL is given (non-numbers play as silence, the rest is
    // clipped to [-1, 1]).
    static void ToPcm16(const float* samples, size_t count, int16_t* pcm);

  private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

    std::string mName;
    std::vector<float> mSamples;
    int mChannels;
    int mFrequency;
    AudioHandle mBuffer = 0;
    uint32_t mBufferGeneration = 0;
    StreamOpener mOpen;
    size_t mStreamFrames = 0;
    engine::LiveCount<AudioClip> mLive;
};

// Makes Resources::Load<AudioClip>(path) work: "Audio/Synth/<recipe>" for generated sounds,
// otherwise an embedded WAV of that path, or a WAV file when the path names one.
void RegisterAudioClipLoader();

}  // namespace engine
