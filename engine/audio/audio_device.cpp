// OpenAL device, context and source pool; a silent mode when there is no sound output.
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {
const char* AlErrorName(ALenum e) {
    switch (e) {
        case AL_INVALID_NAME:
            return "invalid name";
        case AL_INVALID_ENUM:
            return "invalid enum";
        case AL_INVALID_VALUE:
            return "invalid value";
        case AL_INVALID_OPERATION:
            return "invalid operation";
        case AL_OUT_OF_MEMORY:
            return "out of memory";
        default:
            return "unknown error";
    }
}
}  // namespace

AudioDevice& AudioDevice::instance() {
    static AudioDevice* device = new AudioDevice();  // never destroyed: the exit hook closes it
    return *device;
}

bool AudioDevice::Open(bool useDevice) {
    if (mOpen) Close();
    OpenNow(useDevice);
    RegisterAudioClipLoader();
    return !silent();
}

void AudioDevice::OpenNow(bool useDevice) {
    mOpen = true;
    mSaidBusy = false;
    if (!mExitHookSet) {
        // OpenAL Soft tears itself down in its library destructor, after atexit handlers, so
        // closing here leaves it a clean device to free.
        std::atexit([] {
            AudioDevice& d = AudioDevice::instance();
            d.Close();
            d.mExited = true;  // objects torn down after this must not reopen the device
        });
        mExitHookSet = true;
    }
    if (!useDevice) {
        Log::Info("Audio: no device wanted; running silent");
        return;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Error("Audio: no sound device could be opened; running silent");
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Error("Audio: the sound device has no usable context; running silent");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return;
    }
    mDevice = device;
    mContext = context;
    alGetError();  // start from a clean error flag
    alListener3f(AL_POSITION, 0, 0, 0);
    alListenerf(AL_GAIN, mVolume);
    const char* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info(Str("Audio: playing on ", name ? name : "the default device"));
}

void AudioDevice::Close() {
    if (!mOpen) return;
    mOpen = false;
    if (mContext) {
        for (ALuint s : mBusy) alSourceStop(s);
        for (ALuint s : mBusy) alSourcei(s, AL_BUFFER, 0);
        if (!mBusy.empty()) alDeleteSources((ALsizei)mBusy.size(), mBusy.data());
        if (!mFree.empty()) alDeleteSources((ALsizei)mFree.size(), mFree.data());
        if (!mBuffers.empty()) alDeleteBuffers((ALsizei)mBuffers.size(), mBuffers.data());
        Check("closing");
        alcMakeContextCurrent(nullptr);
        alcDestroyContext((ALCcontext*)mContext);
        alcCloseDevice((ALCdevice*)mDevice);
    }
    mContext = nullptr;
    mDevice = nullptr;
    mFree.clear();
    mBusy.clear();
    mBuffers.clear();
    ++mGeneration;
}

AudioHandle AudioDevice::AcquireSource() {
    if (!mOpen && !mExited) Open(true);
    if (silent()) return 0;
    ALuint s = 0;
    if (!mFree.empty()) {
        s = mFree.back();
        mFree.pop_back();
    } else {
        if ((int)mBusy.size() >= kMaxSources) {
            if (!mSaidBusy)
                Log::Info(Str("Audio: all ", kMaxSources, " sources busy; extra sounds are silent"));
            mSaidBusy = true;
            return 0;
        }
        alGenSources(1, &s);
        if (!Check("creating a source")) return 0;
        // Every sound of the app is flat: no distance falloff, no panning from position.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0);
    }
    // A source back from the pool was left stopped; rewound it is new (initial), so a sound
    // started on it at pitch 0 holds still instead of counting as finished.
    alSourceRewind(s);
    alSourcef(s, AL_GAIN, 1);
    alSourcef(s, AL_PITCH, 1);
    alSourcei(s, AL_LOOPING, AL_FALSE);
    Check("preparing a source");
    mBusy.push_back(s);
    return s;
}

void AudioDevice::ReleaseSource(AudioHandle source, uint32_t generation) {
    if (!source || generation != mGeneration || silent()) return;
    auto it = std::find(mBusy.begin(), mBusy.end(), source);
    if (it == mBusy.end()) return;
    mBusy.erase(it);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);  // a buffer still attached could not be deleted later
    Check("releasing a source");
    mFree.push_back(source);
}

AudioHandle AudioDevice::CreateBuffer(const int16_t* pcm, int frames, int channels, int frequency) {
    if (!mOpen && !mExited) Open(true);
    if (silent()) return 0;
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (!Check("creating a buffer")) return 0;
    mBuffers.push_back(b);
    if (!FillBuffer(b, pcm, frames, channels, frequency)) {
        DeleteBuffer(b, mGeneration);
        alGetError();
        return 0;
    }
    return b;
}

bool AudioDevice::FillBuffer(AudioHandle buffer, const int16_t* pcm, int frames, int channels,
                             int frequency) {
    if (silent()) return false;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm,
                 (ALsizei)(frames * channels * sizeof(int16_t)), frequency);
    return Check("filling a buffer");
}

void AudioDevice::DeleteBuffer(AudioHandle buffer, uint32_t generation) {
    if (!buffer || generation != mGeneration || silent()) return;
    auto it = std::find(mBuffers.begin(), mBuffers.end(), buffer);
    if (it == mBuffers.end()) return;
    mBuffers.erase(it);
    alDeleteBuffers(1, &buffer);
    Check("deleting a buffer");
}

void AudioDevice::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!silent()) {
        alListenerf(AL_GAIN, mVolume);
        Check("setting the volume");
    }
}

bool AudioDevice::Check(const char* what) {
    if (silent()) return true;
    ALenum e = alGetError();
    if (e == AL_NO_ERROR) return true;
    Log::Error(Str("Audio: OpenAL ", AlErrorName(e), " while ", what));
    return false;
}

}  // namespace engine
