// Start-up and memory: exec to the first frame of the real binary, and the memory the idiom game
// holds on its menu and in its first level.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/native_handler.h"
#include "app/shell_test_support.h"
#include "engine/ui/font_library.h"
#include "games/modules.h"

extern char** environ;

namespace {

// Exec of `zorvi --headless --frames 1` to its first frame drawn, as the binary reports it.
void ExecToFirstFrame(benchmark::State& state, std::string entry) {
    const std::string dir = (std::filesystem::temp_directory_path() / "zorvi_startup_bench").string();
    std::vector<double> runs;
    setenv("ZORVI_FIRST_FRAME_CLOCK", "1", 1);
    for (auto _ : state) {
        std::filesystem::remove_all(dir);  // a first start: no stored progress
        std::filesystem::create_directories(dir);
        // ZORVI_BINARY in the environment measures another build of it (a before and after).
        const char* other = std::getenv("ZORVI_BINARY");
        std::vector<std::string> args = {
            other ? other : ZORVI_BINARY, "--headless", "--frames", "1", "--data-dir", dir};
        if (!entry.empty()) args.insert(args.end(), {"--entry", entry});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // steady_clock is the monotonic clock the binary reports on.
        const auto begin = std::chrono::steady_clock::now();
        pid_t pid = -1;
        int status = 0;
        const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, (size_t)n);
        close(out[0]);
        const size_t at = text.find("first frame drawn at ");
        if (!spawned || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            at == std::string::npos) {
            state.SkipWithError("zorvi did not report its first frame and stop cleanly");
            break;
        }
        const long long drawn = std::atoll(text.c_str() + at + 21);
        const double s = drawn * 1e-9 - std::chrono::duration<double>(begin.time_since_epoch()).count();
        state.SetIterationTime(s);
        runs.push_back(s);
    }
    std::filesystem::remove_all(dir);
    if (runs.empty()) return;
    std::sort(runs.begin(), runs.end());
    constexpr double kLauncherSeconds = 52 / 60.0;  // the bar's 52 frames
    state.counters["median_ms"] = runs[runs.size() / 2] * 1e3;
    state.counters["best_ms"] = runs.front() * 1e3;
    state.counters["of_launcher_pct"] = 100 * runs[runs.size() / 2] / kLauncherSeconds;
}

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

struct SilentHost : App::Host {
    std::string HostCall(const std::string&, const std::string&) override { return ""; }
} gHost;

// Resident memory of the idiom game: on its menu, in its first level, and back on the menu.
void IdiomMemory(benchmark::State& state) {
    double menu = 0, level = 0, back = 0;
    size_t menuFonts = 0, laterFonts = 0;
    for (auto _ : state) {
        App::NativeHandler::SetHost(&gHost);
        Games::RegisterModules();
        auto app = App::testing::BootShell({.entry = "Challenge/GuessTheIdiom", .size = std::nullopt});
        app->StepSeconds(1.5f);
        menu = ResidentMb();
        menuFonts = engine::FontLibrary::OpenFontCount();
        app->Click("/GameContainer/Game(Clone)/Canvas/MainMenu/BtnStart");
        app->StepSeconds(1.5f);
        level = ResidentMb();
        app->StepSeconds(1.5f);
        back = ResidentMb();
        laterFonts = engine::FontLibrary::OpenFontCount();
        App::testing::StopShell(app);
        App::NativeHandler::SetHost(nullptr);
    }
    state.counters["menu_rss_mb"] = menu;
    state.counters["level1_rss_mb"] = level;
    state.counters["level1_later_rss_mb"] = back;
    state.counters["level1_added_mb"] = level - menu;
    // Settled: the sizes its labels passed through while they animated in have been closed.
    state.counters["level1_later_added_mb"] = back - menu;
    state.counters["fonts_open_menu"] = (double)menuFonts;
    state.counters["fonts_open_level1_later"] = (double)laterFonts;
}

}  // namespace

BENCHMARK_CAPTURE(ExecToFirstFrame, Launcher, std::string())
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExecToFirstFrame, Idiom, std::string("Challenge/GuessTheIdiom"))
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExecToFirstFrame, SteelBall, std::string("Mini/SteelBall"))
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(IdiomMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
