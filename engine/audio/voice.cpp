// Voices: OpenAL source control, with the same states kept on a clock when nothing is heard.
#include "engine/audio/voice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace engine {
namespace {
double Now() {
    return Time::realtimeSinceStartup();
}
constexpr float kMaxPitch = 3;
}  // namespace

Voice& Voice::operator=(Voice&& other) noexcept {
    if (this == &other) return *this;
    Stop();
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
    if (mSource) AudioDevice::instance().ReleaseSource(mSource, mGeneration);
    mSource = 0;
    mClip.reset();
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
    if (SourceValid()) {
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
    if (mSource && !SourceValid()) mSource = 0;  // the device closed under us: keep the clock
    bool ended;
    if (mSource) {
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
    if (SourceValid()) {
        ALfloat seconds = 0;
        alGetSourcef(mSource, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    Advance();
    return (float)mPosition;
}

}  // namespace engine
