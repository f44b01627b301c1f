// Generating the level table: the three hand-made levels plus 994 levels with optimal solutions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/level_data.h"

namespace ChallengeUnblockPuzzleEscape {

// The hand-made levels the table keeps: the tutorial, the second level and the finale.
inline constexpr std::string_view kFirstLevel = "22.X.....X22..22...C.....C.22..C....|3d5s1r";
inline constexpr std::string_view kSecondLevel = "BC....BC....BC.333B22X22..BX.B..B22B|2o4i7k9v5r";
inline constexpr std::string_view kLastLevel =
    "B.333BB.CX.B..CX2222C..B.B333B.B22..|"
    "0610435f7h9rax3k5d4911005c389q7n2b13326l3812257h9r3k5d0610435f388d9o7t5g6mav4r";

struct GeneratorOptions {
    uint64_t seed = 1;
    int threads = 2;  // the table does not depend on it
    int batch = 32;   // climbs run between two checks of whether the table can be filled
    int maxClimbs = 40000;
    std::function<void(const std::string&)> progress;  // one line per batch, when set
};

struct GeneratorReport {
    int climbs = 0;
    size_t clusters = 0;  // distinct solvable clusters met
    double seconds = 0;
};

// The stored length (moves, the bee's flight included) of every generated level, levels 3 to 996 in
// order: non-decreasing from the second level's 5 to the last level's 39; a dozen levels for each
// length under 10 (the teaching levels and a few more), most levels in the middle lengths, fewer
// and fewer as they get harder.
std::vector<int> LengthProfile();

// The whole table, level 1 first; nothing (with the reason) when the climbs could not fill it.
// Levels 3 to 60 are chosen in order to teach (few blocks; blocks in the bee's way first, then
// clearing a path for a blocker, then moving a block twice); the rest are dealt by length and bee
// row. No two levels share a cluster or an essential puzzle, and from 8 moves on every level has
// at least ReachableFloor positions. The same seed gives the same table on any number of threads.
std::optional<std::vector<std::string>> GenerateLevelTable(const GeneratorOptions& options,
                                                           GeneratorReport* report, std::string* error);

}  // namespace ChallengeUnblockPuzzleEscape
