// Tests of the level checks: each kind of bad level is named, sound ones pass.
#include "tools/puzzle/level_validator.h"

#include <gtest/gtest.h>

namespace ChallengeUnblockPuzzleEscape {
namespace {

constexpr std::string_view kBoard1 = "22.X.....X22..22...C.....C.22..C....";

std::string Level1(std::string_view solution) {
    return std::string(kBoard1) + "|" + std::string(solution);
}

TEST(UnblockValidator, NamesTheFaultOfEachBadLevel) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string(kBoard1) + "3d5s1r", "no '|'"},
        {"22.X.....X22..22...C.....C.22..C...|3d5s1r", "board has 35 cells, not 36"},
        {"22.X.....X22..22...C.....C.22..C..Q.|3d5s1r", "unknown cell code 'Q' at cell 34"},
        {"2..X.....X22..22...C.....C.22..C....|3d5s1r",
         "cell 1 breaks a block: '.' where the blocks give '2'"},
        {"22.X.....X.2..22...C.....C.22..C....|3d5s1r", "block 2 runs past the end of row 1"},
        {"22.X.....X22..22...C.....C.22..C..C.|3d5s1r", "block 6 runs off the bottom of the board"},
        {"22.......22..22...C.....C.22..C.....|3d5s", "no bee"},
        {"22.X.X...X.X..22...C.....C.22..C....|3d5s1r", "more than one bee"},
        {"22..X.....X...22...C.....C.22..C....|3d5s1r", "the bee stands in column 4"},
        {"22.X.....X22..22...C.B...C.B...C....|3d5s1r", "a vertical block stands below the bee"},
        {"22.X.....X22.......C.....C.....C....|1r", "passed at the start"},
        {"22.X.....X22.......C.....C.22..C....|5s1r", "stored solution has 2 moves, not 3 to 39"},
        {"...X.....X22..22...C.....C.22..C....|3d5s1r", "5 blocks, not 6 to 16"},
        {Level1("3d5s1"), "odd number of digits"},
        {Level1("3d5S1r"), "stored move 2 \"5S\" is not two base-36 digits"},
        {Level1("3c5t1r"), "stored move 2 is illegal: block 5 would run off the board"},
        {Level1("3d1r5s"), "stored move 2 is illegal: block 1 is blocked on its way to cell 27"},
        {Level1("3d5s01"), "does not end with the bee's move to cell 27"},
        {"...X.....X22..22..333333..........22|3d5s1r", "the bee can never get out"},
    };
    for (const auto& [level, fault] : cases) {
        const LevelCheck check = CheckLevel(level, true, false);
        std::string all;
        for (const std::string& f : check.faults) all += f + "; ";
        EXPECT_NE(all.find(fault), std::string::npos) << level << "\n  gave: " << all;
    }
    EXPECT_TRUE(CheckLevel(Level1("3d5s1r"), true, false).faults.empty());
}

TEST(UnblockValidator, TableFaultsNameTheLevelsInvolved) {
    // The last level is the first after its first stored move: another string, the same cluster.
    std::vector<std::string> levels = {Level1("3d5s1r"), Level1("3d3e3d5s1r"),
                                       "BC....BC....BC.333B22X22..BX.B..B22B|2o4i7k9v5r",
                                       "22.X.....X22.22....C.....C.22..C....|5s3c1r"};
    std::vector<std::string_view> views(levels.begin(), levels.end());
    const TableCheck table = CheckTable(views);

    auto has = [](const std::vector<LevelFinding>& found, int level, std::string_view text) {
        for (const LevelFinding& f : found) {
            if (f.level == level && f.text.find(text) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(has(table.faults, 0, "4 levels, not 997"));
    EXPECT_TRUE(has(table.faults, 2, "in the same cluster as level 1"));
    EXPECT_TRUE(has(table.faults, 4, "shorter than the level before (3 < 5)"));
    EXPECT_TRUE(has(table.faults, 4, "in the same cluster as level 1"));
    EXPECT_TRUE(has(table.notes, 2, "stored solution has 5 moves, the optimum is 3"));
    EXPECT_FALSE(has(table.faults, 3, ""));
    EXPECT_EQ(table.beeRows, (std::array<int, 4>{3, 0, 0, 1}));
}

}  // namespace
}  // namespace ChallengeUnblockPuzzleEscape
