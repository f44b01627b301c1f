// The validator over the shipped level table (the tools check the game's data, never the other way).
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "tools/puzzle/level_validator.h"

namespace ChallengeUnblockPuzzleEscape {
namespace {

// The validator's table rules over the shipped table: no repeated puzzle once idle blocks are taken
// away, enough positions for every level of 8 moves and more, short lengths that give way, and an
// opening that teaches one idea at a time.
TEST(UnblockTable, TheValidatorFindsNoFault) {
    const std::vector<std::string_view> levels(LevelData::data.begin(), LevelData::data.end());
    const TableCheck table = CheckTable(levels);
    for (const LevelFinding& f : table.faults) ADD_FAILURE() << "level " << f.level << ": " << f.text;
    EXPECT_TRUE(table.notes.empty());
}

}  // namespace
}  // namespace ChallengeUnblockPuzzleEscape
