// SoundPlayTime: when the clip plays, how often it repeats, and when the component goes away.
#include "games/mini/common/sound_play_time.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Timers {
    bool playOnAwake, loopCheck;
    float waitTime, loopWaitTime;
};

// Runs a SoundPlayTime on an object for `frames` frames and notes the frames in which it played.
struct Plays {
    std::vector<int> playFrames;
    bool componentLeft = false;
};

Plays Play(const Timers& s, int frames) {
    Scene scene;
    scene.MakeCurrent();
    GameObject* obj = scene.CreateObject("Speaker");
    auto* audio = obj->AddComponent<AudioSource>();
    auto* spt = obj->AddComponent<SoundPlayTime>();
    spt->playOnAwake = s.playOnAwake;
    spt->loopCheck = s.loopCheck;
    spt->waitTime = s.waitTime;
    spt->loopWaitTime = s.loopWaitTime;
    spt->sound01 = AudioClip::Create("blip", std::vector<float>(44100 / 30, 0.1f), 1, 44100);
    Plays run;
    for (int f = 1; f <= frames; ++f) {
        scene.Tick(kFrame);
        // Stopped after every frame, so the player sounds after a frame only if it was played in it.
        if (audio->isPlaying()) run.playFrames.push_back(f);
        audio->Stop();
    }
    run.componentLeft = obj->GetComponent<SoundPlayTime>() != nullptr;
    return run;
}

TEST(SoundPlayTimeTest, PlaysWhenItsTimersSay) {
    struct Case {
        const char* name;
        Timers setup;
        std::vector<int> playFrames;
        bool stays;
    } cases[] = {
        // Waits and intervals sit between frames (0.99 s, not 1 s) so that adding up 1/60 s
        // frames cannot land a play one frame early or late.
        // Once, a second after creation, then gone.
        {"timed once", {false, false, 0.99f, 0.49f}, {60}, false},
        // A second's wait, then every half second.
        {"timed loop", {false, true, 0.99f, 0.49f}, {60, 90, 120, 150}, true},
        // At creation (the first frame) only.
        {"on awake once", {true, false, 0.99f, 0.49f}, {1}, false},
        // At creation, then not before the wait is over, then every loopWaitTime.
        {"on awake loop", {true, true, 0.99f, 0.24f}, {1, 60, 75, 90, 105, 120, 135, 150}, true},
        // A short wait does not cut the interval: it holds from the first play on.
        {"on awake loop, short wait", {true, true, 0.1f, 0.99f}, {1, 60, 120}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plays run = Play(c.setup, 160);
        EXPECT_EQ(run.playFrames, c.playFrames);
        EXPECT_EQ(run.componentLeft, c.stays);
    }
}

TEST(SoundPlayTimeTest, WithoutAnAudioSourceItSaysSoAndLeaves) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    {
        Scene scene;
        scene.MakeCurrent();
        GameObject* obj = scene.CreateObject("Mute");
        obj->AddComponent<SoundPlayTime>()->waitTime = 0;
        for (int i = 0; i < 5; ++i) scene.Tick(kFrame);
        EXPECT_EQ(obj->GetComponent<SoundPlayTime>(), nullptr);
    }
    Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/Mute"), std::string::npos);
}

}  // namespace
