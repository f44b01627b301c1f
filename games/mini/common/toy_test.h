// The toy test fixture: boots the real app on one toy (only its module registered) and aims
// touches at world points.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/native_handler.h"
#include "app/shell_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "games/module.h"

namespace MiniCommon::testing {

inline const std::string kRoot = "/GameContainer/Game(Clone)";

struct SilentHost : App::Host {
    std::string HostCall(const std::string&, const std::string&) override { return ""; }
};

// The app as `zorvi --entry <module id> --seed <seed>` opens it, past the launcher.
class ToyTest : public ::testing::Test {
  protected:
    void SetUp() override { App::NativeHandler::SetHost(&host); }
    void TearDown() override {
        App::testing::StopShell(app);
        App::NativeHandler::SetHost(nullptr);
    }

    void Boot(const Games::Module& module, uint64_t seed = 1,
              std::optional<std::string> device = std::nullopt) {
        if (app) App::testing::StopShell(app);
        Games::RegisterModule(module);
        app = App::testing::BootShell({.entry = module.id, .device = device, .seed = seed});
        app->StepSeconds(1);
    }

    // Steps until the player sounds (at most 40 frames), then checks the hit rule: silent, or
    // playing a take of `recipe` at `volume`. The caller sets the player's volume to a marker
    // (0.123) first; the player is left at pitch 0.
    void ExpectHit(engine::AudioSource* audio, bool heard, float volume, const std::string& recipe) {
        // The null device plays in real time: at pitch 0 a short hit holds still, so a slow machine
        // cannot finish it between two looks.
        audio->SetPitch(0);
        bool played = false;
        for (int f = 0; f < 40 && !played; ++f) {
            app->Step();
            played = audio->isPlaying();
        }
        EXPECT_EQ(played, heard);
        if (heard) {
            EXPECT_NEAR(audio->volume(), volume, 0.02f);
            EXPECT_NE(audio->clip()->name().find("/" + recipe + "#"), std::string::npos)
                << audio->clip()->name();
        } else {
            EXPECT_FLOAT_EQ(audio->volume(), 0.123f);
        }
    }

    engine::GameObject* Root() const { return app->Find(kRoot); }
    engine::GameObject* Find(const std::string& relative) const { return app->Find(kRoot + "/" + relative); }

    // The toy's own camera (the shell's sits behind it and sees nothing of the toy).
    engine::Camera* ToyCamera() const { return Find("Camera")->GetComponent<engine::Camera>(); }
    // A world point (on the plane `depth` in front of a perspective camera) as the harness takes
    // touches: viewport pixels from the top-left.
    engine::Vec2 Screen(engine::Vec2 world, float z = 0) const {
        engine::Vec3 s = ToyCamera()->WorldToScreenPoint({world.x, world.y, z});
        return {s.x, engine::Screen::height() - s.y};
    }
    void Down(engine::Vec2 world) { app->TouchDown(Screen(world)); }
    void Move(engine::Vec2 world) { app->TouchMove(Screen(world)); }
    void Up(engine::Vec2 world) { app->TouchUp(Screen(world)); }

    SilentHost host;
    std::unique_ptr<engine::testing::Harness> app;
};

}  // namespace MiniCommon::testing
