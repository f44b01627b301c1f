// Tests of the level checks: each kind of bad level is named, sound ones pass.
#include "tools/puzzle/level_validator.h"

#include <gtest/gtest.h>

#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"

namespace ChallengeUnblockPuzzleEscape {
namespace {

// The tests pass short level strings through CheckLevel and CheckTable and look for fragments of
// the fault texts, so wording changes in the validator show up here. Most bad levels are small
// changes to this one sound board, which has six blocks and the bee in column 3 at the top. Other
// tests compare the measures with known values, and the last one damages a copy of the shipped
// table after first requiring that table to pass.
constexpr std::string_view kBoard1 = "22.X.....X22..22...C.....C.22..C....";

// A solution is a run of digit pairs in base 36, block then target cell. In "3d5s1r" block 3 goes
// to cell 13, block 5 to cell 28, and block 1, the bee, to cell 27.
std::string Level1(std::string_view solution) {
    return std::string(kBoard1) + "|" + std::string(solution);
}

TEST(UnblockValidator, NamesTheFaultOfEachBadLevel) {
    // Each entry pairs a level with a fragment that must appear somewhere among its faults.
    // Further faults are allowed, since one change can break several rules.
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
    // The unchanged level must give no fault at all, which shows that the faults above come from
    // the changes and not from the base board.
    EXPECT_TRUE(CheckLevel(Level1("3d5s1r"), true, false).faults.empty());
}

TEST(UnblockValidator, TableFaultsNameTheLevelsInvolved) {
    // The last level is the first after its first stored move: another string, the same cluster.
    std::vector<std::string> levels = {Level1("3d5s1r"), Level1("3d3e3d5s1r"),
                                       "BC....BC....BC.333B22X22..BX.B..B22B|2o4i7k9v5r",
                                       "22.X.....X22.22....C.....C.22..C....|5s3c1r"};
    // The views point into the strings of `levels`, which must stay alive and unchanged while the
    // table is checked.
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
    // The stored lengths are 3, 5, 5 and 3, so only the last level falls below its predecessor. It
    // still reaches the cluster comparison, because that fault belongs to the table and not to the
    // level itself.
    EXPECT_TRUE(has(table.faults, 4, "shorter than the level before (3 < 5)"));
    EXPECT_TRUE(has(table.faults, 4, "in the same cluster as level 1"));
    EXPECT_TRUE(has(table.notes, 2, "stored solution has 5 moves, the optimum is 3"));
    EXPECT_FALSE(has(table.faults, 3, ""));
    // Levels 1, 2 and 4 start the bee in row 0, level 3 in row 3.
    EXPECT_EQ(table.beeRows, (std::array<int, 4>{3, 0, 0, 1}));
}

bool HasFault(const TableCheck& table, int level, std::string_view text) {
    for (const LevelFinding& f : table.faults) {
        if (f.level == level && f.text.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(UnblockValidator, MeasuresWhatALevelAsksOfThePlayer) {
    struct Case {
        std::string_view level;
        int idle;
        int blocksMoved;
        int mostMovesOfOneBlock;
        bool clearsAPath;
    };
    // In the first case blocks 3 and 5 and the bee move once each, which leaves 0, 2 and 4 idle:
    // three moved, three idle, and no block moved more than once.
    const Case cases[] = {
        // Two blockers straight out of the bee's way; three blocks never matter.
        {"22.X.....X22..22...C.....C.22..C....|3d5s1r", 3, 3, 1, false},
        // Blocks 2, 4 and 7 only make room for the blocker 9.
        {"BC....BC....BC.333B22X22..BX.B..B22B|2o4i7k9v5r", 5, 5, 1, true},
        // Level 997 moves blocks back and forth.
        {LevelData::data[996], 0, 11, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level));
        const LevelCheck check = CheckLevel(c.level, false, false, true);
        // Stops the test before the optional is read; it stays empty when the level cannot be
        // measured.
        ASSERT_TRUE(check.essential);
        EXPECT_EQ(check.essential->idleBlocks, c.idle);
        EXPECT_EQ(check.shape.blocksMoved, c.blocksMoved);
        EXPECT_EQ(check.shape.mostMovesOfOneBlock, c.mostMovesOfOneBlock);
        EXPECT_EQ(check.shape.clearsAPath, c.clearsAPath);
        EXPECT_GT(check.reachable, 0u);
    }
    // The essential board keeps the bee and the blocks that move, and nothing else.
    EXPECT_EQ(CheckLevel(LevelData::data[0], false, false, true).essential->board,
              "...X.....X....22...........22.......");
}

TEST(UnblockValidator, NamesRepeatedPuzzlesAndForcedSequences) {
    // The second level is the first with idle blocks moved about: a different cluster, one puzzle.
    // The third needs 8 moves through only 148 positions.
    const std::vector<std::string_view> levels = {
        "333C.....C.BB22C.BBBBXCC.BBXCC2222CC|8g259hby7r",
        "..BC..B.BC.BB22C.B.BBXCC.BBXCC2222CC|8g359hby7r",
        "..B22C..BXBC333XBC....C.B333C.B...C.|2b14335d705c8o3r",
    };
    const TableCheck table = CheckTable(levels);
    EXPECT_TRUE(HasFault(table, 2, "plays as level 1 does"));
    // The idle blocks differ in type between the two levels, so their shapes differ and they are
    // never compared by cluster. Only the essential board ties them together.
    EXPECT_FALSE(HasFault(table, 2, "same cluster"));
    // The third solution has eight moves and meets the floor of 300. The first two have five moves
    // each, where the floor is 0.
    EXPECT_TRUE(HasFault(table, 3, "only 148 positions can be reached; 8 moves need 300"));
    EXPECT_FALSE(HasFault(table, 1, ""));
    EXPECT_EQ(ReachableFloor(7), 0u);
    EXPECT_LT(ReachableFloor(8), ReachableFloor(20));
    EXPECT_LT(ReachableFloor(20), ReachableFloor(39));
}

// The opening rules read a whole table; the shipped one with a few levels swapped breaks them.
TEST(UnblockValidator, NamesOpeningLevelsThatDoNotTeach) {
    // A copy of the table's views: swapping entries below leaves the shipped data as it is.
    std::vector<std::string_view> levels(LevelData::data.begin(), LevelData::data.end());
    ASSERT_TRUE(CheckTable(levels).faults.empty()) << "the shipped table must pass to serve as a fixture";

    // A late level this early: too many blocks, and ideas out of turn.
    const int late = 200;
    // Confirms that the borrowed level really breaks the opening rules: more than the 7 blocks
    // allowed at level 5, and some block moved at least twice.
    const LevelCheck lateCheck = CheckLevel(levels[late - 1], false, false, true);
    ASSERT_GT(lateCheck.blocks, TeachingBlockCap(5));
    ASSERT_GE(lateCheck.shape.mostMovesOfOneBlock, 2);
    // Level 200 also stays in its old place, so the table now holds the same puzzle twice; the
    // later one is reported as playing like level 5.
    levels[4] = levels[late - 1];
    // Four more 9-move levels after the shipped twelve.
    int nines = 0, lastNine = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (CheckLevel(levels[i], false, false).storedMoves == 9) {
            ++nines;
            lastNine = static_cast<int>(i) + 1;
        }
    }
    // Guarantees that at least one copy is made below. With twelve such levels, 16 - 12 = 4 copies
    // overwrite the levels right after the last of them.
    ASSERT_LE(nines, kMaxShortRun);
    for (int k = 0; k < kMaxShortRun + 1 - nines; ++k)
        levels[static_cast<size_t>(lastNine + k)] = levels[static_cast<size_t>(lastNine - 1)];

    const TableCheck table = CheckTable(levels);
    EXPECT_TRUE(
        HasFault(table, 5, "blocks this early: level 5 may have " + std::to_string(TeachingBlockCap(5))));
    EXPECT_TRUE(HasFault(table, 5, "moves a block twice before level 16"));
    EXPECT_TRUE(HasFault(table, 5, "clears a path for a blocker before level 8"));
    // The sixteenth level of 9 moves is the last copy, 16 - nines places after lastNine, and it
    // alone carries the fault for that length.
    EXPECT_TRUE(
        HasFault(table, lastNine + kMaxShortRun + 1 - nines, "lengths under 10 hold at most 15 levels"));
    EXPECT_TRUE(HasFault(table, 200, "plays as level 5 does"));
}

}  // namespace
}  // namespace ChallengeUnblockPuzzleEscape
