// Clips by resource path: generated and WAV clips, the cache, and what bad input gives.
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/embedded.h"
#include "engine/resources/resources.h"

using namespace engine;

namespace {

// Loads and builds clips in each supported way and checks their shape, their sharing through the
// resource cache and the errors that bad input logs. SetUp routes error lines into a list, empties
// the cache and opens the audio device, so a test starts with no clips from an earlier one. Tests
// that feed several bad inputs clear the list before each, so every failure can be matched to
// exactly one line.
class AudioClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
        Resources::ClearCache();
        // Opening the device also registers the clip loader that Resources::Load needs for this
        // type.
        AudioDevice::instance().Open(true);
    }
    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { Log::SetSink(nullptr); }
    std::string TempPath(const std::string& leaf) {
        // The process id keeps test runs going on at the same time from overwriting each other's
        // files.
        return (std::filesystem::temp_directory_path() / ("zorvi_audio_" + std::to_string(getpid()) + leaf))
            .string();
    }
    std::vector<std::string> errors;
};

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector rather than an error.
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(AudioClipTest, GeneratedClipsAreCachedByPathAndReleasedWhenUnused) {
    auto tap = Resources::Load<AudioClip>("Audio/Synth/tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->channels(), 1);
    EXPECT_EQ(tap->frequency(), 44100);
    EXPECT_GT(tap->length(), 0.02f);
    // Comparing the pointers shows that the second load returned the same clip, not an equal copy.
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Synth/tap"), tap);
    auto other = Resources::Load<AudioClip>("Audio/Synth/tap#1");
    ASSERT_TRUE(other);
    EXPECT_NE(other, tap);
    EXPECT_NE(other->samples(), tap->samples());

    auto music = Resources::Load<AudioClip>("Audio/Synth/music_calm");
    ASSERT_TRUE(music);
    EXPECT_GE(music->length(), 30.0f);

    // A clip being played is held by its player, so releasing unused assets keeps it.
    Scene scene;
    scene.MakeCurrent();
    auto* player = scene.CreateObject("Music")->AddComponent<AudioSource>(music);
    player->Play();
    music.reset();
    other.reset();
    // The test still holds tap and the player still holds the music, so tap#1 is the one clip
    // nobody uses.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);  // tap#1
    // Taking the clip from the player drops the last reference outside the cache, so the next call
    // can release it.
    player->SetClip(nullptr);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);  // music_calm
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioClipTest, AnUnknownRecipeGivesNothingAndOneErrorNamingIt) {
    // All but the last go to the generator by their prefix, with an unknown name, a malformed
    // number after the # or an empty name. The last is tried as a file on disk, which does not
    // exist.
    const char* bad[] = {"Audio/Synth/no_such_sound", "Audio/Synth/clink#", "Audio/Synth/clink#-1",
                         "Audio/Synth/clink#2x",      "Audio/Synth/",       "Audio/Synth/../tap",
                         "Sounds/missing.wav"};
    for (const char* path : bad) {
        errors.clear();
        EXPECT_EQ(Resources::Load<AudioClip>(path), nullptr) << path;
        EXPECT_EQ(Resources::Load<AudioClip>(path), nullptr) << path;  // asked again: no second line
        ASSERT_EQ(errors.size(), 1u) << path;
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    }
}

TEST_F(AudioClipTest, WavFilesRoundTripInMonoAndStereo) {
    for (int channels : {1, 2}) {
        std::vector<float> samples(2000);
        // Odd and even samples differ in loudness, so in stereo a swap of left and right would
        // show up. The same 2000 samples are 2000 mono frames but 1000 stereo ones, which halves
        // the expected length.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::sin(i * 0.05f) * (i % 2 ? 0.25f : 0.75f);
        std::string path = TempPath(std::to_string(channels) + ".wav");
        ASSERT_TRUE(WriteWav(path, samples, channels, 22050));
        auto clip = Resources::Load<AudioClip>(path);
        // The file can go as soon as it is loaded, because the clip has its own copy of the
        // samples.
        std::remove(path.c_str());
        ASSERT_TRUE(clip) << channels;
        EXPECT_EQ(clip->channels(), channels);
        EXPECT_EQ(clip->frequency(), 22050);
        ASSERT_EQ(clip->samples().size(), samples.size());
        // The tolerance is about two steps of 1/32768, room for rounding to 16 bits and back.
        for (size_t i = 0; i < samples.size(); ++i)
            ASSERT_NEAR(clip->samples()[i], samples[i], 1.0 / 16000) << i;
        EXPECT_FLOAT_EQ(clip->length(), 2000.0f / channels / 22050);
    }
}

TEST_F(AudioClipTest, EmbeddedWavsLoadByTheirResourcePath) {
    std::string path = TempPath("embedded.wav");
    ASSERT_TRUE(WriteWav(path, std::vector<float>(441, 0.5f), 1, 44100));
    // The entry registered below points into these bytes, so both are static to outlive the test
    // body. The vector must be filled before its data pointer is taken.
    static std::vector<uint8_t> bytes;
    bytes = ReadFile(path);
    std::remove(path.c_str());
    static EmbeddedFile file;
    // The resource path has no extension; the loader recognises the data by the separate "wav"
    // field.
    file = {"Games/Mini/Test/Audio/hit", "wav", bytes.data(), bytes.size()};
    EmbeddedFiles::Add(&file, 1);
    auto clip = Resources::Load<AudioClip>("Games/Mini/Test/Audio/hit");
    ASSERT_TRUE(clip);
    // 441 frames at 44100 per second last 0.01 s.
    EXPECT_NEAR(clip->length(), 0.01f, 1e-4f);
}

TEST_F(AudioClipTest, BrokenWavDataIsRefusedWithAReason) {
    std::string path = TempPath("good.wav");
    ASSERT_TRUE(WriteWav(path, std::vector<float>(1000, 0.1f), 1, 44100));
    std::vector<uint8_t> good = ReadFile(path);
    std::remove(path.c_str());

    std::vector<uint8_t> noise(300);
    // A fixed formula gives the same bytes on every run, and the first, 11, already rules out a
    // RIFF header.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = (uint8_t)(i * 37 + 11);
    // Twenty bytes hold the RIFF header and the start of the format chunk, but none of the format
    // fields.
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 20);
    std::vector<uint8_t> badFormat = good;
    badFormat[20] = 0x77;  // an unknown encoding tag
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"noise", noise}, {"header only", headerOnly}, {"unknown encoding", badFormat}, {"empty", {}}};
    for (const auto& [what, bytes] : cases) {
        errors.clear();
        // The label doubles as the clip name, which is why the error has to contain it.
        EXPECT_EQ(DecodeWav(what, bytes.data(), bytes.size()), nullptr) << what;
        ASSERT_EQ(errors.size(), 1u) << what;
        EXPECT_NE(errors[0].find(what), std::string::npos) << errors[0];
    }
}

TEST_F(AudioClipTest, ClipsOfAnUnplayableShapeAreRefused) {
    // 600 samples divide evenly by six, so the channel count alone is at fault here; below, 601
    // samples leave half a stereo frame.
    EXPECT_EQ(AudioClip::Create("surround", std::vector<float>(600), 6, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("no rate", std::vector<float>(600), 1, 0), nullptr);
    EXPECT_EQ(AudioClip::Create("half frame", std::vector<float>(601), 2, 44100), nullptr);
    EXPECT_EQ(errors.size(), 3u);
    // Samples past full scale or not numbers are clipped or zeroed on the way to OpenAL.
    auto loud = AudioClip::Create("loud", {2.0f, -3.0f, NAN, 0.5f}, 1, 44100);
    ASSERT_TRUE(loud);
    // Needs a device that really plays, since Buffer returns 0 when running silent. The four
    // samples become 32767, -32767, 0 and about half of full scale.
    EXPECT_NE(loud->Buffer(), 0u);
    EXPECT_EQ(errors.size(), 3u);
}

}  // namespace
