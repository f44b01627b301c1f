// The monkey soak: seeded random taps, drags, multi-finger touches, keys and shell actions over
// one registered game (or the dashboard) on one device class, with checks after every few events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Soak {

// Entries to soak: every game registered in the module table as "Type/Name" ("Mini/SteelBall"),
// then "*" (the dashboard mode, which covers the shell's screens and jumping between games).
std::vector<std::string> RegisteredEntries();

inline const std::vector<std::string> kDevices = {"PhonePortrait", "PhoneLandscape", "TV"};

struct Run {
    std::string entry;   // "Type/Name" or "*"
    std::string device;  // PhonePortrait, PhoneLandscape or TV
    uint64_t seed = 1;
    int events = 1000;
    // Frames drawn: one in this many (the scene ticks every frame). Software drawing costs about
    // a hundred times a frame's logic, so a soak draws now and then.
    int renderEvery = 600;
};

struct Result {
    bool ok = true;
    std::string failure;  // what broke, where: an error line, a NaN, a crash of the boot
    int events = 0;
    long frames = 0;
    std::vector<std::string> screensSeen;  // shell screens ("/Canvas/...") found open at a check
};

// Boots the real shell headless on the run's entry and device and drives it. Replaying the same
// run (entry, device, seed, events) repeats it exactly.
Result RunSoak(const Run& run);

// One boot in dashboard mode, then each entry in turn opened from the dashboard the way its tile
// opens it, driven for the run's events: every game at the cost of one boot (the short pass of
// `make test`). Stops at the first failure; the same tour replays it.
std::vector<Result> RunTour(const Run& base, const std::vector<std::string>& entries);

}  // namespace Soak
