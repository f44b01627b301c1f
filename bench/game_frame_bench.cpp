// The per-game frame benchmark: every registered game module and the shell's own screens, booted
// headless at 750 x 1334 with a scripted finger, timed frame by frame (tick, physics, render).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/native_handler.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/platform/app_runner.h"
#include "games/mini/balance/game.h"
#include "games/mini/firework/game.h"
#include "games/modules.h"

namespace {

using engine::Vec2;
using Harness = engine::testing::Harness;
using engine::GameObject;

struct SilentHost : App::Host {
    std::string HostCall(const std::string&, const std::string&) override { return ""; }
} gHost;

// Drives one frame of input: a finger that circles the middle of the screen, lifting for a few
// frames every second and coming down somewhere else, so drags, taps and releases all happen.
void ScriptedFinger(Harness& app, int frame) {
    const Vec2 size = engine::kPortraitDesignSize;
    const int phase = frame % 60;
    const float t = frame * 0.05f;
    const Vec2 centre{size.x * (0.35f + 0.3f * ((frame / 60) % 3) / 2.0f), size.y * 0.55f};
    const Vec2 p{centre.x + 180 * std::cos(t), centre.y + 260 * std::sin(1.3f * t)};
    if (phase == 0)
        app.TouchDown(p);
    else if (phase < 52)
        app.TouchMove(p);
    else if (phase == 52)
        app.TouchUp(p);
}

struct Scenario {
    std::string name;
    std::string entry;  // "Type/Name" or "*"
    // Gets the app to the state to measure (after the launcher).
    std::function<void(Harness&)> prepare;
    bool finger = true;
};

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, (size_t)std::floor(q * (v.size() - 1) + 0.5))];
}

void RunScenario(benchmark::State& state, const Scenario& s) {
    constexpr int kFrames = 240;
    std::vector<double> tick, physics, render, total;
    double firstFrame = 0;
    for (auto _ : state) {
        App::NativeHandler::SetHost(&gHost);
        Games::RegisterModules();
        // Start-up as the player waits for it: from building the app to its first frame drawn.
        const auto bootBegin = std::chrono::steady_clock::now();
        auto app = App::testing::BootShell({.entry = s.entry});
        app->Step();
        firstFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - bootBegin).count();
        app->StepSeconds(1);
        if (s.prepare) s.prepare(*app);
        for (int f = 0; f < kFrames; ++f) {
            if (s.finger) ScriptedFinger(*app, f);
            app->Step();
            const engine::FrameTimes& t = app->runner().lastFrameTimes();
            tick.push_back(t.tick - t.physics);
            physics.push_back(t.physics);
            render.push_back(t.render);
            total.push_back(t.tick + t.render);
        }
        App::testing::StopShell(app);
        App::NativeHandler::SetHost(nullptr);
        state.SetIterationTime(Percentile(total, 0.5));
    }
    const double us = 1e6, budget = 1.0 / 60;
    state.counters["first_frame_ms"] = firstFrame * 1e3;
    state.counters["update_med_us"] = Percentile(tick, 0.5) * us;
    state.counters["physics_med_us"] = Percentile(physics, 0.5) * us;
    state.counters["render_med_us"] = Percentile(render, 0.5) * us;
    state.counters["render_p95_us"] = Percentile(render, 0.95) * us;
    state.counters["frame_med_pct"] = 100 * Percentile(total, 0.5) / budget;
    state.counters["frame_p95_pct"] = 100 * Percentile(total, 0.95) / budget;
}

std::vector<Scenario> Scenarios() {
    std::vector<Scenario> all = {
        // The launcher lasts under a second: measured from a fresh boot, before it ends.
        {"Shell/Launcher", "Challenge/GuessTheIdiom", nullptr, false},
        {"Shell/Dashboard", "*", nullptr, true},
        {"Challenge/GuessTheIdiom/Menu", "Challenge/GuessTheIdiom", nullptr, false},
        {"Challenge/GuessTheIdiom/Play", "Challenge/GuessTheIdiom",
         [](Harness& app) {
             app.Click("/GameContainer/Game(Clone)/Canvas/MainMenu/BtnStart");
             app.StepSeconds(0.5f);
         },
         true},
    };
    for (const Games::Module* m : Games::AllModules()) {
        if (std::string(m->id) == "Challenge/GuessTheIdiom") continue;  // measured above
        all.push_back({m->id, m->id, nullptr, true});
    }
    // States some games are at their busiest in.
    all.push_back({"Mini/Pool/AfterFullPowerBreak", "Mini/Pool",
                   [](Harness& app) {
                       // Pull back from the white ball to the table's foot and let go.
                       app.TouchDown(app.WorldToScreen({0, -2, 0}));
                       app.Step();
                       for (int i = 1; i <= 10; ++i) {
                           app.TouchMove(app.WorldToScreen({0, -2 - 0.46f * i, 0}));
                           app.Step();
                       }
                       app.TouchUp(app.WorldToScreen({0, -6.6f, 0}));
                       app.Step();
                   },
                   false});
    all.push_back({"Mini/Firework/AllSwitchesOn", "Mini/Firework",
                   [](Harness& app) {
                       auto* game =
                           app.Find("/GameContainer/Game(Clone)")->GetComponent<MiniFirework::Game>();
                       for (int i = 0; i < (int)game->mFireworks.size(); ++i) game->OnClickSelect(i);
                       app.StepSeconds(3);  // shells up and bursting
                   },
                   false});
    all.push_back({"Mini/Balance/ThirtyStones", "Mini/Balance",
                   [](Harness& app) {
                       app.StepSeconds(3);  // the base's intro
                       // Thirty stones let fall one after another onto the base.
                       for (int i = 0; i < 30 && MiniBalance::Game::instance; ++i) {
                           if (GameObject* stone = MiniBalance::Game::instance->ShowRandomStone())
                               if (auto* body = stone->GetComponent<engine::Rigidbody2D>())
                                   body->SetBodyType(engine::BodyType2D::Dynamic);
                           app.StepSeconds(0.25f);
                       }
                   },
                   true});
    return all;
}

// The endless action game after ten minutes of play, standing still or walking in circles: the
// live pig count must stay bounded, and the frame cost at that steady state.
void RunTenMinutes(benchmark::State& state, bool circling) {
    std::vector<double> tick, render;
    int pigs = 0;
    for (auto _ : state) {
        App::NativeHandler::SetHost(&gHost);
        Games::RegisterModules();
        auto app = App::testing::BootShell({.entry = "Challenge/VorlenMowing"});
        app->runner().SetRenderEvery(1000);
        const Vec2 centre{375, 800};
        if (circling) app->TouchDown(centre);
        for (int f = 0; f < 60 * 600; ++f) {
            if (circling)
                app->TouchMove({centre.x + 120 * std::cos(f * 0.01f), centre.y + 120 * std::sin(f * 0.01f)});
            app->Step();
        }
        app->runner().SetRenderEvery(1);
        for (int f = 0; f < 240; ++f) {
            if (circling)
                app->TouchMove({centre.x + 120 * std::cos(f * 0.01f), centre.y + 120 * std::sin(f * 0.01f)});
            app->Step();
            const engine::FrameTimes& t = app->runner().lastFrameTimes();
            tick.push_back(t.tick);
            render.push_back(t.render);
        }
        pigs = app->Find("/GameContainer/Game(Clone)/Enemies")->childCount();
        App::testing::StopShell(app);
        App::NativeHandler::SetHost(nullptr);
        state.SetIterationTime(Percentile(tick, 0.5) + Percentile(render, 0.5));
    }
    state.counters["live_pigs"] = pigs;
    state.counters["update_physics_med_us"] = Percentile(tick, 0.5) * 1e6;
    state.counters["render_med_us"] = Percentile(render, 0.5) * 1e6;
}

// The launcher scenario is measured from the first frame, so it boots without the usual second.
void RunLauncher(benchmark::State& state) {
    std::vector<double> total, render;
    for (auto _ : state) {
        App::NativeHandler::SetHost(&gHost);
        Games::RegisterModules();
        auto app = App::testing::BootShell({.entry = "Challenge/GuessTheIdiom"});
        for (int f = 0; f < 45; ++f) {
            app->Step();
            const engine::FrameTimes& t = app->runner().lastFrameTimes();
            total.push_back(t.tick + t.render);
            render.push_back(t.render);
        }
        App::testing::StopShell(app);
        App::NativeHandler::SetHost(nullptr);
        state.SetIterationTime(Percentile(total, 0.5));
    }
    state.counters["render_med_us"] = Percentile(render, 0.5) * 1e6;
    state.counters["frame_med_pct"] = 100 * Percentile(total, 0.5) * 60;
    state.counters["frame_p95_pct"] = 100 * Percentile(total, 0.95) * 60;
}

const bool kRegistered = [] {
    // Every frame drawn: the figures are per frame.
    setenv("ZORVI_TEST_RENDER_EVERY", "1", 1);
    for (bool circling : {false, true})
        benchmark::RegisterBenchmark(
            circling ? "Challenge/VorlenMowing/TenMinutesCircling" : "Challenge/VorlenMowing/TenMinutesStill",
            [circling](benchmark::State& st) { RunTenMinutes(st, circling); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (const Scenario& s : Scenarios()) {
        if (s.name == "Shell/Launcher") {
            benchmark::RegisterBenchmark(s.name.c_str(), RunLauncher)
                ->UseManualTime()
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
            continue;
        }
        benchmark::RegisterBenchmark(s.name.c_str(), [s](benchmark::State& st) { RunScenario(st, s); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
