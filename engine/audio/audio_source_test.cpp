// Audio players with OpenAL's null back end and with no device at all: the states must agree.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

using namespace engine;

namespace {

enum class Output { NullDevice, NoDevice };

std::shared_ptr<AudioClip> Sine(float seconds, const char* name = "sine") {
    std::vector<float> s((size_t)(seconds * 44100));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(2 * 3.14159265f * 440 * i / 44100.0f);
    return AudioClip::Create(name, std::move(s), 1, 44100);
}

// A stream that counts what it is asked for: a steady tone in both channels.
struct Counted {
    int64_t frames = 0;
    int opened = 0;
};
class ToneStream : public AudioStream {
  public:
    explicit ToneStream(std::shared_ptr<Counted> counted) : mCounted(std::move(counted)) {
        ++mCounted->opened;
    }
    void Read(float* out, size_t frames) override {
        for (size_t i = 0; i < frames; ++i, ++mCounted->frames)
            out[2 * i] = out[2 * i + 1] =
                0.3f * std::sin(2 * 3.14159265f * 330 * (float)(mCounted->frames % 44100) / 44100.0f);
    }

  private:
    std::shared_ptr<Counted> mCounted;
};
std::shared_ptr<AudioClip> Streamed(float seconds, std::shared_ptr<Counted> counted) {
    return AudioClip::CreateStreamed("stream", 2, 44100, (size_t)(seconds * 44100),
                                     [counted] { return std::make_unique<ToneStream>(counted); });
}

class AudioSourceTest : public ::testing::TestWithParam<Output> {
  protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
        Time::Reset();
        scene.MakeCurrent();
        heard = AudioDevice::instance().Open(GetParam() == Output::NullDevice);
        object = scene.CreateObject("Player");
        source = object->AddComponent<AudioSource>();
    }
    void TearDown() override {
        // Every case doubles as a check that no OpenAL call was refused along the way.
        EXPECT_TRUE(errors.empty()) << errors.front();
        Log::SetSink(nullptr);
    }
    // Frames of the app and wall time move together, as on a device: the null back end mixes
    // in real time and the silent clock follows the frames.
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            scene.Tick(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    }
    // Waits (up to a generous limit) for a sound to end: the mixer works in blocks.
    bool EndsWithin(float seconds, const std::function<bool()>& sounding) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (!sounding()) return true;
            RunFor(1.0f / 60);
        }
        return !sounding();
    }

    Scene scene;
    std::vector<std::string> errors;
    bool heard = false;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, ::testing::Values(Output::NullDevice, Output::NoDevice),
                         [](const auto& info) {
                             return info.param == Output::NullDevice ? "NullDevice" : "NoDevice";
                         });

TEST_P(AudioSourceTest, DeviceModeIsWhatWasAskedFor) {
    EXPECT_EQ(heard, GetParam() == Output::NullDevice);
    EXPECT_EQ(AudioDevice::instance().silent(), GetParam() == Output::NoDevice);
}

TEST_P(AudioSourceTest, PlaysUntilTheClipEndsOrItIsStopped) {
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // no clip yet: nothing to play
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(Sine(0.05f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(EndsWithin(1.5f, [&] { return source->isPlaying(); }));

    source->SetClip(Sine(5));
    source->Play();
    RunFor(0.1f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_P(AudioSourceTest, LoopingOutlivesTheClipUntilLoopIsTurnedOff) {
    source->SetClip(Sine(0.05f));
    source->SetLoop(true);
    source->Play();
    RunFor(0.4f);
    EXPECT_TRUE(source->isPlaying());
    source->SetLoop(false);  // finishes the pass it is in
    EXPECT_TRUE(EndsWithin(1.5f, [&] { return source->isPlaying(); }));
}

TEST_P(AudioSourceTest, PlayRestartsFromTheBeginning) {
    source->SetClip(Sine(5));
    source->Play();
    RunFor(0.5f);
    EXPECT_GT(source->time(), 0.2f);
    source->Play();  // a chime still ringing is struck again
    EXPECT_LT(source->time(), 0.1f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_P(AudioSourceTest, OneShotsOverlapEachOtherAndLeaveTheMainClipAlone) {
    auto hit = Sine(0.3f, "hit"), tick = Sine(0.3f, "tick");
    for (int i = 0; i < 3; ++i) source->PlayOneShot(i == 1 ? tick : hit, 0.5f);
    EXPECT_EQ(source->oneShotsPlaying(), 3);
    EXPECT_EQ(source->oneShotClips(), (std::vector<std::shared_ptr<AudioClip>>{hit, tick, hit}));
    EXPECT_FALSE(source->isPlaying());  // one-shots are not the player's clip
    EXPECT_EQ(AudioDevice::instance().sourcesInUse(), heard ? 3 : 0);

    // A burst of pops beyond the limit cuts the oldest instead of piling up.
    for (int i = 0; i < 2 * AudioSource::kMaxOneShots; ++i) source->PlayOneShot(hit);
    EXPECT_EQ(source->oneShotsPlaying(), AudioSource::kMaxOneShots);
    EXPECT_EQ(source->oneShotClips().size(), (size_t)AudioSource::kMaxOneShots);

    EXPECT_TRUE(EndsWithin(2, [&] { return source->oneShotsPlaying() > 0; }));
    RunFor(0.05f);  // the next frame hands the finished voices back
    EXPECT_EQ(AudioDevice::instance().sourcesInUse(), 0);
}

TEST_P(AudioSourceTest, StopAndPauseReachTheOneShotsToo) {
    source->SetClip(Sine(5));
    source->Play();
    source->PlayOneShot(Sine(5, "long hit"));
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_EQ(source->oneShotsPlaying(), 0);
    float held = source->time();
    RunFor(0.3f);
    EXPECT_NEAR(source->time(), held, 0.02f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 1);
    RunFor(0.3f);
    EXPECT_GT(source->time(), held + 0.1f);
    source->Stop();
    EXPECT_EQ(source->oneShotsPlaying(), 0);
}

TEST_P(AudioSourceTest, PitchZeroHoldsTheSoundStillWithoutAnError) {
    source->SetClip(Sine(0.1f));
    source->SetPitch(0);  // a spinner at rest
    source->Play();
    RunFor(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.02f);
    source->SetPitch(2);  // spun up: the clip runs again, twice as fast
    EXPECT_TRUE(EndsWithin(1.5f, [&] { return source->isPlaying(); }));

    source->SetLoop(true);
    source->Play();
    RunFor(0.1f);
    source->SetPitch(0);
    float held = source->time();
    RunFor(0.3f);
    EXPECT_NEAR(source->time(), held, 0.02f);
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(Sine(0.05f, "tick"));  // one-shots at pitch 0 hold still as well
    EXPECT_EQ(source->oneShotsPlaying(), 1);
    RunFor(0.3f);
    EXPECT_EQ(source->oneShotsPlaying(), 1);

    // Also on a voice that played to its end before: started at pitch 0, it holds still too.
    source->Stop();
    source->SetPitch(1);
    source->PlayOneShot(Sine(0.05f, "tick"));
    EXPECT_TRUE(EndsWithin(1, [&] { return source->oneShotsPlaying() > 0; }));
    RunFor(0.05f);  // its voice goes back to the pool
    source->SetPitch(0);
    source->PlayOneShot(Sine(0.05f, "tick"));
    RunFor(0.3f);
    EXPECT_EQ(source->oneShotsPlaying(), 1);
}

TEST_P(AudioSourceTest, VolumeAndPitchStayInRange) {
    struct Case {
        float asked, volume, pitch;
    };
    const Case cases[] = {
        {-1, 0, 0}, {0.3f, 0.3f, 0.3f}, {2, 1, 2}, {7, 1, 3}, {NAN, 0, 0}, {INFINITY, 0, 0},
    };
    source->SetClip(Sine(1));
    source->Play();
    for (const Case& c : cases) {
        source->SetVolume(c.asked);
        source->SetPitch(c.asked);
        EXPECT_FLOAT_EQ(source->volume(), c.volume) << c.asked;
        EXPECT_FLOAT_EQ(source->pitch(), c.pitch) << c.asked;
        source->PlayOneShot(source->clip(), c.asked);  // any scale is safe
    }
}

TEST_P(AudioSourceTest, MutedSoundsGoOnUnheard) {
    source->SetClip(Sine(0.05f));
    source->SetLoop(true);
    source->SetMute(true);
    source->Play();
    source->PlayOneShot(Sine(0.5f, "hit"));
    RunFor(0.2f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 1);
    source->SetMute(false);
    EXPECT_TRUE(source->isPlaying());
}

TEST_P(AudioSourceTest, HidingOrDestroyingTheObjectSilencesAndFreesItsSources) {
    source->SetClip(Sine(5));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Sine(5, "hit"));
    EXPECT_EQ(AudioDevice::instance().sourcesInUse(), heard ? 2 : 0);

    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 0);
    EXPECT_EQ(AudioDevice::instance().sourcesInUse(), 0);
    source->Play();  // an inactive player stays quiet
    EXPECT_FALSE(source->isPlaying());

    object->SetActive(true);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioDevice::instance().sourcesInUse(), 0);

    source->SetEnabled(true);
    source->Play();
    scene.Destroy(object);
    scene.Tick(1.0f / 60);
    EXPECT_EQ(AudioDevice::instance().sourcesInUse(), 0);
}

TEST_P(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectComesAlive) {
    GameObject* hum = scene.CreateObject("Hum");
    hum->SetActive(false);
    auto* player = hum->AddComponent<AudioSource>(Sine(0.05f));
    player->SetLoop(true);
    player->SetPlayOnAwake(true);
    EXPECT_FALSE(player->isPlaying());
    hum->SetActive(true);
    EXPECT_TRUE(player->isPlaying());
}

TEST_P(AudioSourceTest, AOneShotWithoutAClipIsReportedAndIgnored) {
    source->PlayOneShot(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Player"), std::string::npos);
    errors.clear();
    EXPECT_EQ(source->oneShotsPlaying(), 0);
}

TEST_P(AudioSourceTest, AStreamedClipStartsAtOnceAndIsMadeAsItPlays) {
    auto counted = std::make_shared<Counted>();
    auto clip = Streamed(0.6f, counted);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.6f);
    source->SetClip(clip);
    source->Play();
    // Heard: only a short start is made before the first sound (and nothing at all when no one
    // hears it); the rest follows a block a frame, however often the player is asked.
    EXPECT_EQ(counted->frames > 0, heard);
    EXPECT_LE(counted->frames, 2 * 4096);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(source->isPlaying());
    EXPECT_LE(counted->frames, 3 * 4096);
    RunFor(0.3f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 0.15f);
    if (heard) {
        EXPECT_GE(counted->frames, (int64_t)(0.3f * 44100));
    }
    EXPECT_TRUE(EndsWithin(1.5f, [&] { return source->isPlaying(); }));
    // Exactly the clip, once: no block twice, none past the end.
    EXPECT_EQ(counted->frames, heard ? (int64_t)clip->samplesPerChannel() : 0);
    EXPECT_EQ(counted->opened, heard ? 1 : 0);
    RunFor(0.05f);
    EXPECT_EQ(AudioDevice::instance().sourcesInUse(), 0);
}

TEST_P(AudioSourceTest, ALoopingStreamGoesOnAndPicksUpAfterAStall) {
    auto counted = std::make_shared<Counted>();
    source->SetClip(Streamed(0.5f, counted));
    source->SetLoop(true);
    source->Play();
    RunFor(0.7f);
    EXPECT_TRUE(source->isPlaying());
    if (heard) {
        EXPECT_GE(counted->frames, (int64_t)(0.6f * 44100));  // past its length
    }
    // A frame that takes far longer than the queue lasts: the sound runs dry, then resumes.
    std::this_thread::sleep_for(std::chrono::milliseconds(1400));  // the queue holds 1.1 s
    RunFor(0.1f);
    float resumed = source->time();
    RunFor(0.3f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(std::fmod(source->time() - resumed + 0.5f, 0.5f), 0.3f, 0.1f);
    // A one-shot of the same clip gets a stream of its own.
    source->PlayOneShot(source->clip());
    EXPECT_EQ(counted->opened, heard ? 2 : 0);
    EXPECT_EQ(AudioDevice::instance().sourcesInUse(), heard ? 2 : 0);
    // The device going away leaves the stream on the silent clock, as any sound.
    AudioDevice::instance().Close();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    AudioDevice::instance().Open(GetParam() == Output::NullDevice);
    counted->frames = 0;
    source->Play();
    RunFor(0.1f);
    EXPECT_TRUE(source->isPlaying());
    // Looping turned off, it finishes the pass it is in (the one being made, which runs up to a
    // second ahead of what is heard) and stops at its end: whole passes, no more.
    source->SetLoop(false);
    EXPECT_TRUE(EndsWithin(2, [&] { return source->isPlaying(); }));
    EXPECT_EQ(counted->frames % 22050, 0);
    EXPECT_LE(counted->frames, 3 * 22050);
    RunFor(0.05f);
    EXPECT_EQ(AudioDevice::instance().sourcesInUse(), 0);
}

TEST_P(AudioSourceTest, ClosingTheDeviceUnderPlayingSourcesKeepsTheirState) {
    source->SetClip(Sine(0.05f));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Sine(5, "hit"));
    AudioDevice::instance().Close();
    EXPECT_TRUE(source->isPlaying());
    source->SetPitch(0.5f);
    source->SetVolume(0.2f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // And a new device serves new plays.
    AudioDevice::instance().Open(GetParam() == Output::NullDevice);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(AudioDevice::instance().sourcesInUse(), heard ? 1 : 0);
}

}  // namespace
