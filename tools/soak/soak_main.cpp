// zorvi_soak: the monkey over every registered game and the dashboard, on every device class.
//
//   zorvi_soak [--entry ID]... [--device CLASS]... [--events N] [--seed S] [--render-every N] [--list] [--verbose]
//
// Each run prints how to replay it alone; the exit code is 1 when any run failed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/soak/monkey.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc), entries, devices;
    Soak::Run base;
    bool list = false, verbose = false;
    for (size_t i = 0; i < args.size(); ++i) {
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "zorvi_soak: %s needs a value\n", args[i].c_str());
                std::exit(2);
            }
            return args[++i];
        };
        if (args[i] == "--entry") entries.push_back(value());
        else if (args[i] == "--device") devices.push_back(value());
        else if (args[i] == "--events") base.events = std::atoi(value().c_str());
        else if (args[i] == "--seed") base.seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (args[i] == "--render-every") base.renderEvery = std::atoi(value().c_str());
        else if (args[i] == "--list") list = true;
        else if (args[i] == "--verbose") verbose = true;
        else {
            std::fprintf(stderr, "zorvi_soak: unknown option %s\n", args[i].c_str());
            return 2;
        }
    }
    if (entries.empty()) entries = Soak::RegisteredEntries();
    if (devices.empty()) devices = Soak::kDevices;
    if (list) {
        for (auto& e : entries) std::printf("%s\n", e.c_str());
        return 0;
    }
    engine::Log::SetQuiet(true);
    int failed = 0;
    long events = 0;
    for (const std::string& device : devices)
        for (const std::string& entry : entries) {
            Soak::Run run = base;
            run.entry = entry;
            run.device = device;
            auto start = std::chrono::steady_clock::now();
            Soak::Result r = Soak::RunSoak(run);
            double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            events += r.events;
            std::printf("%s %-36s %-14s %6d events %7ld frames %6.1f s\n", r.ok ? "ok  " : "FAIL", entry.c_str(),
                        device.c_str(), r.events, r.frames, secs);
            if (verbose) {
                std::printf("     screens seen:");
                for (auto& s : r.screensSeen) std::printf(" %s", s.c_str());
                std::printf("\n");
            }
            if (!r.ok) {
                ++failed;
                std::printf("     %s\n     replay: zorvi_soak --entry '%s' --device %s --seed %llu --events %d\n",
                            r.failure.c_str(), entry.c_str(), device.c_str(), (unsigned long long)run.seed,
                            r.events);
            }
            std::fflush(stdout);
        }
    std::printf("%ld events in all, %d of %zu runs failed\n", events, failed, entries.size() * devices.size());
    return failed ? 1 : 0;
}
