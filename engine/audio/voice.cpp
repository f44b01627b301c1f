// Voices: OpenAL source control, with the same states kept on a clock when nothing is heard.
#include "engine/audio/voice.h"

#include <AL/al.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace engine {
namespace {
double Now() {
    return Time::realtimeSinceStartup();
}
constexpr float kMaxPitch = 3;
// A stream is queued in blocks of 93 ms, up to about a second ahead: enough to ride out a slow
// frame, little enough that a block costs about a millisecond to make.
constexpr int kStreamBlock = 4096;
constexpr int kStreamBuffers = 12;
// Queued before the first sound (the time to first sound) and kept as the least in the queue.
constexpr int kStreamLow = 2;
}  // namespace

struct Voice::Stream {
    std::unique_ptr<AudioStream> reader;
    std::vector<AudioHandle> idle;  // buffers made and not queued
    std::vector<AudioHandle> all;
    std::deque<int> queued;  // frames in each queued buffer, oldest first
    int64_t fed = 0;         // frames handed to OpenAL since the start
    int64_t played = 0;      // frames of buffers played through
    long frame = -1;         // the app frame that last topped the queue up
    std::vector<float> samples;
    std::vector<int16_t> pcm;
};

Voice::Voice() = default;
Voice::~Voice() {
    Stop();
}
Voice::Voice(Voice&& other) noexcept {
    *this = std::move(other);
}

Voice& Voice::operator=(Voice&& other) noexcept {
    if (this == &other) return *this;
    Stop();
    mStream = std::move(other.mStream);
    mClip = std::move(other.mClip);
    mSource = std::exchange(other.mSource, 0);
    mGeneration = other.mGeneration;
    mState = std::exchange(other.mState, State::Stopped);
    mGain = other.mGain;
    mPitch = other.mPitch;
    mLoop = other.mLoop;
    mPosition = other.mPosition;
    mSince = other.mSince;
    return *this;
}

bool Voice::SourceValid() const {
    return mSource && mGeneration == AudioDevice::instance().generation();
}

void Voice::Play(std::shared_ptr<AudioClip> clip, float gain, float pitch, bool loop) {
    Stop();
    if (!clip) return;
    mClip = std::move(clip);
    mGain = std::clamp(gain, 0.0f, 1.0f);
    mPitch = std::clamp(pitch, 0.0f, kMaxPitch);
    mLoop = loop;
    mState = State::Playing;
    mPosition = 0;
    mSince = Now();

    AudioDevice& device = AudioDevice::instance();
    mSource = device.AcquireSource();
    mGeneration = device.generation();
    if (!mSource) return;  // silent: the clock alone plays it
    if (mClip->streamed()) {
        StartStream();
        return;
    }
    AudioHandle buffer = mClip->Buffer();
    if (!buffer) {
        device.ReleaseSource(mSource, mGeneration);
        mSource = 0;
        return;
    }
    alSourcei(mSource, AL_BUFFER, (ALint)buffer);
    alSourcef(mSource, AL_GAIN, mGain);
    if (mPitch > 0) alSourcef(mSource, AL_PITCH, mPitch);
    alSourcei(mSource, AL_LOOPING, mLoop ? AL_TRUE : AL_FALSE);
    ApplyRunState();
    device.Check("starting a sound");
}

void Voice::Stop() {
    Release();
    mState = State::Stopped;
    mPosition = 0;
}

void Voice::Release() {
    AudioDevice& device = AudioDevice::instance();
    // The source first: stopping it and clearing its buffer hands the queued buffers back.
    if (mSource) device.ReleaseSource(mSource, mGeneration);
    if (mStream)
        for (AudioHandle b : mStream->all) device.DeleteBuffer(b, mGeneration);
    mStream.reset();
    mSource = 0;
    mClip.reset();
}

void Voice::StartStream() {
    AudioDevice& device = AudioDevice::instance();
    mStream = std::make_unique<Stream>();
    mStream->reader = mClip->OpenStream();
    const size_t samples = (size_t)kStreamBlock * mClip->channels();
    mStream->samples.resize(samples);
    mStream->pcm.resize(samples);
    alSourcei(mSource, AL_LOOPING, AL_FALSE);  // the stream loops itself; OpenAL would loop the queue
    alSourcef(mSource, AL_GAIN, mGain);
    if (mPitch > 0) alSourcef(mSource, AL_PITCH, mPitch);
    device.Check("starting a stream");
    Feed();
    ApplyRunState();
}

void Voice::Feed() {
    if (!mStream || !SourceValid() || !mStream->reader) return;
    Stream& st = *mStream;
    AudioDevice& device = AudioDevice::instance();
    ALint done = 0;
    alGetSourcei(mSource, AL_BUFFERS_PROCESSED, &done);
    for (; done > 0 && !st.queued.empty(); --done) {
        ALuint b = 0;
        alSourceUnqueueBuffers(mSource, 1, &b);
        st.idle.push_back(b);
        st.played += st.queued.front();
        st.queued.pop_front();
    }
    // Looping, it goes on; else it ends with the pass it is in (the first, unless looping was
    // turned off on the way).
    const int64_t length = std::max<int64_t>(1, (int64_t)mClip->samplesPerChannel());
    const int64_t end = mLoop ? INT64_MAX : std::max(length, (st.fed + length - 1) / length * length);
    // One block a frame however often the voice is asked, more when the queue runs low: the
    // work spreads evenly over the frames.
    int budget = (int)st.queued.size() < kStreamLow ? kStreamLow : (st.frame == Time::frameCount() ? 0 : 1);
    if (budget > 0) st.frame = Time::frameCount();
    while (budget-- > 0 && st.fed < end) {
        AudioHandle b = 0;
        if (!st.idle.empty()) {
            b = st.idle.back();
        } else if ((int)st.all.size() >= kStreamBuffers) {
            break;
        }
        int frames = (int)std::min<int64_t>(kStreamBlock, end - st.fed);
        st.reader->Read(st.samples.data(), (size_t)frames);
        AudioClip::ToPcm16(st.samples.data(), (size_t)frames * mClip->channels(), st.pcm.data());
        if (b) {
            if (!device.FillBuffer(b, st.pcm.data(), frames, mClip->channels(), mClip->frequency())) break;
            st.idle.pop_back();
        } else {
            b = device.CreateBuffer(st.pcm.data(), frames, mClip->channels(), mClip->frequency());
            if (!b) break;
            st.all.push_back(b);
        }
        ALuint name = b;
        alSourceQueueBuffers(mSource, 1, &name);
        if (!device.Check("queueing a stream")) break;
        st.queued.push_back(frames);
        st.fed += frames;
    }
    // A frame too slow to keep the queue from running dry stops the source: pick up again.
    if (mState == State::Playing && mPitch > 0 && !st.queued.empty()) {
        ALint state = AL_STOPPED;
        alGetSourcei(mSource, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED || state == AL_INITIAL) alSourcePlay(mSource);
    }
}

bool Voice::StreamEnded() {
    Feed();
    const Stream& st = *mStream;
    const int64_t length = std::max<int64_t>(1, (int64_t)mClip->samplesPerChannel());
    return !mLoop && st.queued.empty() && st.fed > 0 && st.fed % length == 0;
}

void Voice::Pause() {
    if (!playing()) return;
    Advance();
    mState = State::Paused;
    ApplyRunState();
}

void Voice::Resume() {
    if (mState != State::Paused) return;
    mSince = Now();
    mState = State::Playing;
    ApplyRunState();
}

void Voice::SetGain(float gain) {
    mGain = std::clamp(gain, 0.0f, 1.0f);
    if (SourceValid()) {
        alSourcef(mSource, AL_GAIN, mGain);
        AudioDevice::instance().Check("setting a gain");
    }
}

void Voice::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) pitch = 0;
    pitch = std::clamp(pitch, 0.0f, kMaxPitch);
    if (pitch == mPitch) return;
    Advance();
    mPitch = pitch;
    if (SourceValid()) {
        if (mPitch > 0) alSourcef(mSource, AL_PITCH, mPitch);
        ApplyRunState();
        AudioDevice::instance().Check("setting a pitch");
    }
}

void Voice::SetLoop(bool loop) {
    Advance();
    mLoop = loop;
    if (SourceValid() && !mStream) {
        alSourcei(mSource, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        AudioDevice::instance().Check("setting looping");
    }
}

void Voice::ApplyRunState() {
    if (!SourceValid()) return;
    ALint state = AL_STOPPED;
    alGetSourcei(mSource, AL_SOURCE_STATE, &state);
    bool shouldRun = mState == State::Playing && mPitch > 0;
    if (shouldRun && state != AL_PLAYING)
        alSourcePlay(mSource);
    else if (!shouldRun && state == AL_PLAYING)
        alSourcePause(mSource);
    // A source started at pitch 0 simply stays initial until the pitch rises.
}

void Voice::Advance() {
    double now = Now();
    if (mState == State::Playing && mClip) {
        double elapsed = now > mSince ? now - mSince : 0;  // the clock restarts with each test scene
        mPosition += elapsed * mPitch;
        double length = mClip->length();
        if (mPosition >= length) {
            if (mLoop && length > 0)
                mPosition = std::fmod(mPosition, length);
            else
                mPosition = length;
        }
    }
    mSince = now;
}

bool Voice::playing() {
    if (mState != State::Playing) return false;
    if (mSource && !SourceValid()) {  // the device closed under us: keep the clock
        mSource = 0;
        mStream.reset();  // its buffers went with the device
    }
    bool ended;
    if (mStream) {
        ended = StreamEnded();
    } else if (mSource) {
        ALint state = AL_STOPPED;
        alGetSourcei(mSource, AL_SOURCE_STATE, &state);
        ended = state == AL_STOPPED;
    } else {
        Advance();
        ended = !mLoop && mClip && mPosition >= mClip->length();
    }
    if (ended) Stop();
    return !ended;
}

float Voice::time() {
    if (mState == State::Stopped) return 0;
    if (SourceValid() && mStream) {
        ALint offset = 0;  // within the oldest buffer still queued
        alGetSourcei(mSource, AL_SAMPLE_OFFSET, &offset);
        double frames = (double)(mStream->played + offset);
        double length = (double)mClip->samplesPerChannel();
        if (mLoop && length > 0) frames = std::fmod(frames, length);
        return (float)(frames / mClip->frequency());
    }
    if (SourceValid()) {
        ALfloat seconds = 0;
        alGetSourcef(mSource, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    Advance();
    return (float)mPosition;
}

}  // namespace engine
