// The level table of the sliding-block puzzle: level n is data[n - 1].
#pragma once

#include <array>
#include <string_view>

namespace ChallengeUnblockPuzzleEscape {

inline constexpr int kLevelCount = 997;

struct LevelData {
    // Written by tools/puzzle's puzzle_generate into level_data.cpp.
    static const std::array<std::string_view, kLevelCount> data;
};

}  // namespace ChallengeUnblockPuzzleEscape
