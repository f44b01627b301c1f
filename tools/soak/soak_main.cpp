// zorvi_soak: the monkey over every registered game and the dashboard, on every device class.
//
//   zorvi_soak [--entry ID]... [--device CLASS]... [--events N] [--seed S] [--render-every N] [--tour]
//              [--list] [--verbose]
//
// Each entry is booted as the build's entry game; with --tour one dashboard boot per device class
// visits every entry in turn instead. A failure prints how to replay it; the exit code is 1 when
// any run failed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/soak/monkey.h"

// Parses the options into a base run, fills in defaults, then drives each device class either as
// one tour or as one boot per entry. Exit code 2 means a bad command line.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc), entries, devices;
    Soak::Run base;
    bool list = false, verbose = false, tour = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // Advances the loop's own index, so the value is not read again as an option: at "--events
        // 50" it returns "50" and the loop goes on after it.
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "zorvi_soak: %s needs a value\n", args[i].c_str());
                std::exit(2);
            }
            return args[++i];
        };
        if (args[i] == "--entry")
            entries.push_back(value());
        else if (args[i] == "--device")
            devices.push_back(value());
        else if (args[i] == "--events")
            base.events = std::atoi(value().c_str());
        else if (args[i] == "--seed")
            base.seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (args[i] == "--render-every")
            base.renderEvery = std::atoi(value().c_str());
        else if (args[i] == "--list")
            list = true;
        else if (args[i] == "--verbose")
            verbose = true;
        else if (args[i] == "--tour")
            tour = true;
        else {
            std::fprintf(stderr, "zorvi_soak: unknown option %s\n", args[i].c_str());
            return 2;
        }
    }
    // Defaults apply only when no entry or device was named, so the options replace the full lists
    // instead of adding to them. With --list, named entries are therefore echoed back.
    if (entries.empty()) entries = Soak::RegisteredEntries();
    if (devices.empty()) devices = Soak::kDevices;
    if (list) {
        for (auto& e : entries) std::printf("%s\n", e.c_str());
        return 0;
    }
    engine::Log::SetQuiet(true);
    int failed = 0;
    long events = 0;
    // Shared by both modes; it keeps the totals and prints the replay command. A single run needs
    // only the events up to the failure: stopped at event 24 of 1000, it replays with 24, as the
    // last event is checked too. A tour needs the full count, because the earlier entries must run
    // in full to reach the same state.
    auto report = [&](const Soak::Run& run, const Soak::Result& r, double secs, const std::string& replay) {
        events += r.events;
        std::printf("%s %-36s %-14s %6d events %7ld frames %6.1f s\n", r.ok ? "ok  " : "FAIL",
                    run.entry.c_str(), run.device.c_str(), r.events, r.frames, secs);
        if (verbose) {
            std::printf("     screens seen:");
            for (auto& s : r.screensSeen) std::printf(" %s", s.c_str());
            std::printf("\n");
        }
        if (!r.ok) {
            ++failed;
            std::printf("     %s\n     replay: zorvi_soak %s --device %s --seed %llu --events %d\n",
                        r.failure.c_str(), replay.c_str(), run.device.c_str(), (unsigned long long)run.seed,
                        tour ? run.events : r.events);
        }
        // Keeps finished lines visible if a later run brings the process down.
        std::fflush(stdout);
    };
    using Clock = std::chrono::steady_clock;
    for (const std::string& device : devices) {
        Soak::Run run = base;
        run.device = device;
        if (tour) {
            auto start = Clock::now();
            std::vector<Soak::Result> results = Soak::RunTour(run, entries);
            // The tour's time, boot included, is shared out evenly: 30 s over 6 results shows 5.0
            // s each. There is at least one result, since entries is not empty here.
            double secs = std::chrono::duration<double>(Clock::now() - start).count() / results.size();
            // Bounded by results, which is shorter than entries when the tour stopped at a
            // failure; both have the same order.
            for (size_t i = 0; i < results.size(); ++i) {
                run.entry = entries[i];
                report(run, results[i], secs, "--tour");
            }
            continue;
        }
        for (const std::string& entry : entries) {
            run.entry = entry;
            auto start = Clock::now();
            Soak::Result r = Soak::RunSoak(run);
            // The quotes keep a shell from expanding the "*" entry when the replay line is pasted.
            report(run, r, std::chrono::duration<double>(Clock::now() - start).count(),
                   "--entry '" + entry + "'");
        }
    }
    std::printf("%ld events in all, %d failed\n", events, failed);
    return failed ? 1 : 0;
}
