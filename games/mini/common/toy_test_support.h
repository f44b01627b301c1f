// Test support for the flat toys: boots the real app on a toy, and aims touches at world points.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/games_data.h"
#include "app/native_handler.h"
#include "app/shell.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "games/modules.h"

namespace MiniCommon::testing {

inline const std::string kRoot = "/GameContainer/Game(Clone)";

struct SilentHost : App::Host {
    std::string HostCall(const std::string&, const std::string&) override { return ""; }
};

// The app as `zorvi --entry Mini/<name> --seed <seed>` opens it, past the launcher.
class ToyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App::NativeHandler::SetHost(&host);
        Games::RegisterModules();
    }
    void TearDown() override {
        app.reset();
        App::ShutdownShell();
        App::NativeHandler::SetHost(nullptr);
        Zorvi::GamesData::ResetForTests();
    }

    void Boot(const std::string& name, uint64_t seed = 1) {
        app.reset();
        App::ShutdownShell();
        Zorvi::GamesData::ResetForTests();
        App::CommandLine cl;
        cl.entryType = "Mini";
        cl.entryName = name;
        App::ApplyBuildOverrides(cl);
        engine::testing::HarnessOptions opt;
        opt.size = App::DesignSize();
        opt.seed = seed;
        app =
            std::make_unique<engine::testing::Harness>([](engine::AppRunner& r) { App::BuildShell(r); }, opt);
        app->StepSeconds(1);
    }

    engine::GameObject* Root() const { return app->Find(kRoot); }
    engine::GameObject* Find(const std::string& relative) const { return app->Find(kRoot + "/" + relative); }

    // The toy's own camera (the shell's sits behind it and sees nothing of the toy).
    engine::Camera* ToyCamera() const { return Find("Camera")->GetComponent<engine::Camera>(); }
    // A world point as the harness takes touches: viewport pixels from the top-left.
    engine::Vec2 Screen(engine::Vec2 world) const {
        engine::Vec3 s = ToyCamera()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, engine::Screen::height() - s.y};
    }
    void Down(engine::Vec2 world) { app->TouchDown(Screen(world)); }
    void Move(engine::Vec2 world) { app->TouchMove(Screen(world)); }
    void Up(engine::Vec2 world) { app->TouchUp(Screen(world)); }

    SilentHost host;
    std::unique_ptr<engine::testing::Harness> app;
};

}  // namespace MiniCommon::testing
