// Dashboard round trips: open every catalog game that has a module in turn and come back, 200
// times, watching the process's resident memory and the live sprites and clips after each trip.
// The goal is no growth after the first trip.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/command_line.h"
#include "app/games_data.h"
#include "app/shell.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/app_runner.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "games/modules.h"

using namespace engine;

namespace {

// 200 by default; ZORVI_DASHBOARD_TRIPS=1000 for the long torture run.
int Trips() {
    const char* env = std::getenv("ZORVI_DASHBOARD_TRIPS");
    return env && std::atoi(env) > 0 ? std::atoi(env) : 200;
}

long CountObjects(const GameObject* o) {
    long n = 1;
    for (int i = 0; i < o->childCount(); ++i) n += CountObjects(o->GetChild(i));
    return n;
}
constexpr int kFramesInGame = 12;  // a game's start, a few physics steps, drawing
constexpr int kFramesOnDashboard = 3;

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Sample {
    long rss;
    long sprites, clips;
};

void BM_DashboardRoundTrips(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    int errors = 0;
    // Lines stay out of memory: a log kept in a vector would grow with every trip.
    Log::SetSink([&errors](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error && line.find("CallNative") == std::string::npos) {
            ++errors;
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    });
    const std::string dir =
        std::filesystem::temp_directory_path() / ("zorvi-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    Prefs::Open(dir + "/prefs.json");
    Random::Seed(1);

    App::CommandLine cl;
    cl.entryType = "*";
    App::ApplyBuildOverrides(cl);
    RunConfig cfg;
    cfg.headless = true;
    cfg.designSize = App::DesignSize();
    cfg.width = (int)cfg.designSize.x;
    cfg.height = (int)cfg.designSize.y;
    auto runner = std::make_unique<AppRunner>(cfg);
    if (!runner->Init()) {
        state.SkipWithError("the headless runner could not start");
        return;
    }
    Games::RegisterModules();
    App::BuildShell(*runner);
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) runner->Frame();
    };
    step(70);  // past the launcher

    std::vector<const Zorvi::Game*> games;
    for (const auto* list : {&Zorvi::GamesData::ChallengeGames(), &Zorvi::GamesData::MiniGames()})
        for (const Zorvi::Game& g : *list)
            if (Resources::HasTemplate("Games/" + g.GetTypeName() + "/" + g.GetName() + "/Prefab/Game"))
                games.push_back(&g);
    if (games.empty()) {
        state.SkipWithError("no catalog game has a module");
        return;
    }

    const Sample dashboard{ResidentKiB(), (long)Sprite::LiveCount(), (long)AudioClip::LiveCount()};
    const long baseObjects = CountObjects(App::AppManager::instance->gameObject()->scene()->root());
    long worstObjects = 0;
    std::vector<Sample> trips;
    for (auto _ : state) {
        const int tripCount = Trips();
        for (int t = 0; t < tripCount; ++t) {
            App::AppManager::JumpToGame(*games[t % games.size()]);
            step(kFramesInGame);
            App::AppManager::instance->JumpToDashboard();
            step(kFramesOnDashboard);
            trips.push_back({ResidentKiB(), (long)Sprite::LiveCount(), (long)AudioClip::LiveCount()});
            const long objects = CountObjects(App::AppManager::instance->gameObject()->scene()->root());
            worstObjects = std::max(worstObjects, std::labs(objects - baseObjects));
        }
    }

    const bool verbose = std::getenv("ZORVI_BENCH_VERBOSE") != nullptr;
    std::fprintf(stderr, "dashboard: %ld KiB, %ld sprites, %ld clips; %zu games with a module\n",
                 dashboard.rss, dashboard.sprites, dashboard.clips, games.size());
    std::fprintf(stderr, "%6s %12s %14s %8s %6s\n", "trip", "RSS KiB", "since trip 1", "sprites", "clips");
    long worstSprites = 0, worstClips = 0;
    for (size_t i = 0; i < trips.size(); ++i) {
        const Sample& s = trips[i];
        worstSprites = std::max(worstSprites, std::labs(s.sprites - dashboard.sprites));
        worstClips = std::max(worstClips, std::labs(s.clips - dashboard.clips));
        const size_t n = i + 1;
        if (verbose || n <= 3 || n == 10 || n == 25 || n == 50 || n == 100 || n == 150 || n == trips.size())
            std::fprintf(stderr, "%6zu %12ld %+14ld %8ld %6ld\n", n, s.rss, s.rss - trips[0].rss, s.sprites,
                         s.clips);
    }
    // Each game leaves the heap at its own size, so compare whole rounds through the games. The
    // first round warms what stays for good (glyphs, the allocator's arenas); from then on the
    // peak of a round must not grow.
    const size_t round = games.size();
    auto peak = [&](size_t from) {
        long p = 0;
        for (size_t i = from; i < std::min(from + round, trips.size()); ++i) p = std::max(p, trips[i].rss);
        return p;
    };
    state.counters["rss_first_round_KiB"] = (double)(peak(0) - dashboard.rss);
    if (trips.size() >= 3 * round)
        state.counters["rss_growth_after_first_round_KiB"] =
            (double)(peak(trips.size() - round) - peak(round));
    state.counters["max_sprites_off_dashboard"] = (double)worstSprites;
    state.counters["max_clips_off_dashboard"] = (double)worstClips;
    state.counters["max_objects_off_dashboard"] = (double)worstObjects;
    state.counters["errors"] = errors;

    runner.reset();
    App::ShutdownShell();
    Log::SetSink(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DashboardRoundTrips)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
