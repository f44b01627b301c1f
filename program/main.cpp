// The zorvi executable: flags, preferences, the front end, then the shell (or a demo scene).
#include <SDL_main.h>  // renames main to SDL_main where the platform needs it (Android)

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/demo/ui_demo.h"
#include "app/shell.h"
#include "engine/core/log.h"
#include "engine/platform/app_runner.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "games/modules.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    App::CommandLine cl;
    std::string error;
    if (!App::ParseCommandLine(args, cl, error)) {
        std::fprintf(stderr, "zorvi: %s\n%s", error.c_str(), App::Usage().c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(App::Usage().c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("%s\n", App::VersionText().c_str());
        return 0;
    }
    if (cl.seed)
        engine::Random::Seed(*cl.seed);
    else
        engine::Random::SeedFromClock();
    const std::string prefs = cl.dataDir.empty() ? engine::Prefs::DefaultPath() : cl.dataDir + "/prefs.json";
    if (!engine::Prefs::Open(prefs)) {
        // Two runs on one store would each overwrite the other's progress: the second one stops.
        std::fprintf(stderr, "zorvi: another Zorvi is already running on %s; quitting without changing it\n",
                     prefs.c_str());
        return 1;
    }

    App::ApplyBuildOverrides(cl);
    engine::RunConfig cfg = App::RunConfigFor(cl);
    engine::AppRunner runner(cfg);
    if (!runner.Init()) return 1;
    Games::RegisterModules();
    if (cl.demo == "ui")
        App::BuildUiDemo(runner);
    else if (!App::BuildShell(runner))
        return 1;
    if (std::getenv("ZORVI_FIRST_FRAME_CLOCK") && cfg.frames != 0) {
        // The start-up benchmark's probe: when the first frame was drawn, on the monotonic clock
        // it started the process by.
        runner.Frame();
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "first frame drawn at %lld ns\n",
                     (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    }
    int code = runner.Run();
    App::ShutdownShell();
    return code;
}
