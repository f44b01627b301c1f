// A sound in memory: interleaved PCM samples, their rate, and an OpenAL buffer made on first play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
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
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return mName; }
    int channels() const { return mChannels; }
    int frequency() const { return mFrequency; }
    size_t samplesPerChannel() const { return mSamples.size() / mChannels; }
    float length() const { return (float)samplesPerChannel() / (float)mFrequency; }
    const std::vector<float>& samples() const { return mSamples; }

    // How many clips exist now (cached or not): a game that was left must give its back.
    static std::size_t LiveCount() { return engine::LiveCount<AudioClip>::count(); }

    // The OpenAL buffer, created the first time a source plays the clip; 0 when running silent.
    AudioHandle Buffer();

  private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

    std::string mName;
    std::vector<float> mSamples;
    int mChannels;
    int mFrequency;
    AudioHandle mBuffer = 0;
    uint32_t mBufferGeneration = 0;
    engine::LiveCount<AudioClip> mLive;
};

// Makes Resources::Load<AudioClip>(path) work: "Audio/Synth/<recipe>" for generated sounds,
// otherwise an embedded WAV of that path, or a WAV file when the path names one.
void RegisterAudioClipLoader();

}  // namespace engine
