// Audio clips: checked construction and the lazily made OpenAL buffer.
#include "engine/audio/audio_clip.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

// Holds a sound either as samples in memory or as a function that opens a stream, and turns the
// samples into an OpenAL buffer when one is first asked for. The constructor checks nothing, so
// clips are made through Create, which the other factories also go through. A buffer belongs to
// one generation of the audio device, and the clip keeps both numbers to tell whether its handle
// still counts.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : mName(std::move(name)), mSamples(std::move(samples)), mChannels(channels), mFrequency(frequency) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    if (channels != 1 && channels != 2) {
        Log::Error(Str("Audio: clip ", name, " has ", channels, " channels; only mono and stereo play"));
        return nullptr;
    }
    if (frequency < 1000 || frequency > 384000) {
        Log::Error(Str("Audio: clip ", name, " has an unusable sample rate ", frequency));
        return nullptr;
    }
    // The channel check above has already ruled out a zero divisor. An empty list passes, which
    // streamed clips rely on.
    if (samples.size() % channels != 0) {
        Log::Error(Str("Audio: clip ", name, " ends in the middle of a frame"));
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::CreateStreamed(std::string name, int channels, int frequency,
                                                     size_t frames, StreamOpener open) {
    if (!open) {
        Log::Error(Str("Audio: streamed clip ", name, " has nothing to stream"));
        return nullptr;
    }
    auto clip = Create(std::move(name), {}, channels, frequency);
    if (!clip) return nullptr;
    // Setting the opener is what makes the clip count as streamed; its length then comes from the
    // frame count, not the empty samples.
    clip->mOpen = std::move(open);
    clip->mStreamFrames = frames;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, const int16_t* pcm, size_t count,
                                                int channels, int frequency) {
    std::vector<float> samples(count);
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    for (size_t i = 0; i < count; ++i) samples[i] = pcm[i] / 32768.0f;
    return Create(std::move(name), std::move(samples), channels, frequency);
}

AudioClip::~AudioClip() {
    // The device ignores a zero handle or one from an older generation, so a clip may outlive the
    // device its buffer was made on.
    AudioDevice::instance().DeleteBuffer(mBuffer, mBufferGeneration);
}

void AudioClip::ToPcm16(const float* samples, size_t count, int16_t* pcm) {
    for (size_t i = 0; i < count; ++i) {
        float s = samples[i];
        if (!std::isfinite(s)) s = 0;
        s = s > 1 ? 1 : (s < -1 ? -1 : s);
        // Scaling by 32767 keeps full scale inside 16 bits: 1 gives 32767 and -1 gives -32767.
        pcm[i] = (int16_t)std::lrint(s * 32767.0f);
    }
}

AudioHandle AudioClip::Buffer() {
    AudioDevice& device = AudioDevice::instance();
    if (mBuffer && mBufferGeneration == device.generation()) return mBuffer;
    mBuffer = 0;  // made for a device that has since closed
    if (mSamples.empty() || mOpen || device.silent()) return 0;
    // Played as 16-bit: half the memory of float in the mixer and plenty for these sounds.
    std::vector<int16_t> pcm(mSamples.size());
    ToPcm16(mSamples.data(), mSamples.size(), pcm.data());
    // The size is passed in frames, not samples. If creation fails the handle stays 0 and the next
    // call tries again.
    mBuffer = device.CreateBuffer(pcm.data(), (int)samplesPerChannel(), mChannels, mFrequency);
    mBufferGeneration = device.generation();
    return mBuffer;
}

}  // namespace engine
