// Shared set-up of the desktop window tests: a real window on SDL's dummy video driver, a
// preferences file in a fresh folder, captured error lines, and a clock the test moves by hand.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/app_runner.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"

namespace engine::testing {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The expectations below know the dummy driver's one 1024 x 768 display, wherever this runs.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        dir = std::filesystem::temp_directory_path() /
              ("zorvi-window-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Log::SetSink([this](LogLevel l, const std::string& line) {
            if (l == LogLevel::Error) errors.push_back(line);
        });
        Input::Reset();
        System::ClearQuit();
        Prefs::Open(prefsPath());
    }
    void TearDown() override {
        runner.reset();
        Log::SetSink(nullptr);
        Input::Reset();
        std::filesystem::remove_all(dir);
    }
    std::string prefsPath() const { return (dir / "prefs.json").string(); }
    void WritePrefs(const std::string& json) {
        std::ofstream(prefsPath()) << json;
        Prefs::Open(prefsPath());
    }

    // A window-build runner (not headless) whose clock only moves when the test or a wait moves
    // it; a wait for events returns at once when SDL has one queued.
    AppRunner& Open(RunConfig cfg = {}) {
        cfg.headless = false;
        runner = std::make_unique<AppRunner>(cfg);
        if (!runner->Init()) throw std::runtime_error("the window runner could not start");
        runner->SetClock({[this] { return now; }, [this](double s) { now += s; },
                          [this](double s) {
                              SDL_PumpEvents();
                              if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) now += s;
                          }});
        return *runner;
    }
    void Close() { runner.reset(); }

    static void PushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }

    std::filesystem::path dir;
    std::vector<std::string> errors;
    std::unique_ptr<AppRunner> runner;
    double now = 100;  // seconds on the test clock
};

}  // namespace engine::testing
