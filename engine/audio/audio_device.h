// The one OpenAL device and context of the app, its pool of sources, and the silent fallback.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// OpenAL names, without pulling <AL/al.h> into every game file.
using AudioHandle = unsigned int;

class AudioDevice {
  public:
    static AudioDevice& instance();

    // Opens the default output device and one context, and registers the clip loader. With
    // `useDevice` false no device is touched and the app runs silent (machines without sound,
    // and the tests of that mode). A device that cannot be opened gives one log line and the
    // same silent mode: sources keep their state, nothing is heard. Returns whether sound is on.
    bool Open(bool useDevice = true);
    // Frees every source and buffer and closes the context and device. Handles held elsewhere
    // become stale; their owners see that through generation() and drop them.
    void Close();

    // Open() has run (explicitly or on first use) and Close() has not run since.
    bool isOpen() const { return mOpen; }
    // No OpenAL context: every sound plays on a virtual clock.
    bool silent() const { return mContext == nullptr; }
    // Changes each time the device closes, so a handle can tell whether it is still valid.
    uint32_t generation() const { return mGeneration; }

    // A source ready to play (relative to the listener, gain 1, pitch 1, no buffer), or 0 when
    // silent or when every source is busy. Opens the device on first use.
    AudioHandle AcquireSource();
    void ReleaseSource(AudioHandle source, uint32_t generation);
    int sourcesInUse() const { return (int)mBusy.size(); }
    // Most sources alive at once; OpenAL Soft's own limit is 256 and other apps share the mixer.
    static constexpr int kMaxSources = 128;

    // A 16-bit buffer holding `frames` frames of `channels` interleaved samples, or 0 when
    // silent or on failure (logged).
    AudioHandle CreateBuffer(const int16_t* pcm, int frames, int channels, int frequency);
    // Gives a buffer of this device new contents (a streamed sound refilling one it has played
    // through); false, logged, on failure.
    bool FillBuffer(AudioHandle buffer, const int16_t* pcm, int frames, int channels, int frequency);
    void DeleteBuffer(AudioHandle buffer, uint32_t generation);

    // The listener's gain: a master volume over every source.
    void SetVolume(float volume);
    float volume() const { return mVolume; }

    // Reads OpenAL's error flag after a call; logs one error line naming `what` when set.
    bool Check(const char* what);

  private:
    AudioDevice() = default;
    void OpenNow(bool useDevice);

    void* mDevice = nullptr;   // ALCdevice*
    void* mContext = nullptr;  // ALCcontext*
    bool mOpen = false;
    bool mExitHookSet = false;
    bool mExited = false;
    bool mSaidBusy = false;
    uint32_t mGeneration = 1;
    float mVolume = 1;
    std::vector<AudioHandle> mFree;
    std::vector<AudioHandle> mBusy;
    std::vector<AudioHandle> mBuffers;
};

}  // namespace engine
