// Tests of the help lookup: the stored line, leaving it, the passed board and bad input.
#include "games/challenge/unblock_puzzle_escape/level_help.h"

#include <gtest/gtest.h>

#include <random>

#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/puzzle_log.h"
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"

namespace ChallengeUnblockPuzzleEscape {
namespace {

constexpr std::string_view kLevel1 = "22.X.....X22..22...C.....C.22..C....|3d5s1r";
constexpr std::string_view kLevel2 = "BC....BC....BC.333B22X22..BX.B..B22B|2o4i7k9v5r";

using Help = std::vector<int>;

// Collects the log lines of one test instead of printing them.
class UnblockHelp : public ::testing::Test {
  protected:
    // The sink captures this fixture, so it must not stay installed after the test ends.
    void SetUp() override {
        SetLogSink([this](const std::string& line) { mLog.push_back(line); });
    }
    // Removes the sink while mLog still exists; a later log line would otherwise write into a
    // destroyed fixture.
    void TearDown() override { SetLogSink(nullptr); }

    // Drops the help move's block on its target, as the board screen does.
    static void Follow(BlockData& data, const Help& help) { data.blocks[help[0]]->pos = {help[1], help[2]}; }

    std::vector<std::string> mLog;
};

TEST_F(UnblockHelp, WorkedLevelsGiveTheirStoredMovesInOrder) {
    LevelHelp help;
    BlockData one = DecodeLevel(kLevel1);
    // The stored "3d" means cell 13, column 1 of row 2, and the block starts at column 2 of that
    // row, hence left.
    EXPECT_EQ(help.GetLevelHelp(kLevel1, one), (Help{3, 1, 2, kHelpLeft}));
    EXPECT_EQ(help.GetLevelHelp(kLevel1, one), (Help{3, 1, 2, kHelpLeft})) << "asking again changes nothing";
    Follow(one, {3, 1, 2});
    EXPECT_EQ(help.GetLevelHelp(kLevel1, one), (Help{5, 4, 4, kHelpRight}));
    Follow(one, {5, 4, 4});
    // With blocks 3 and 5 aside the column is clear, so this answer comes from the passed-board
    // branch. It agrees with the stored "1r": cell 27 is column 3, row 4.
    EXPECT_EQ(help.GetLevelHelp(kLevel1, one), (Help{1, 3, 4, kHelpDown}));
    Follow(one, {1, 3, 4});
    EXPECT_EQ(help.GetLevelHelp(kLevel1, one), Help{}) << "the bee is out";

    const BlockData two = DecodeLevel(kLevel2);
    // The same object is asked about another level, so it has to prepare again; "2o" is cell 24,
    // column 0 of row 4.
    EXPECT_EQ(help.GetLevelHelp(kLevel2, two), (Help{2, 0, 4, kHelpDown}));
    EXPECT_TRUE(mLog.empty());
}

TEST_F(UnblockHelp, FollowingHelpReplaysEveryStoredSolution) {
    // Most stored solutions move some block twice, so this also shows the lookup keeps its place
    // where the blocks' cells alone would not tell.
    LevelHelp help;
    for (size_t n = 0; n < LevelData::data.size(); ++n) {
        const std::string_view level = LevelData::data[n];
        BlockData data = DecodeLevel(level);
        std::vector<StoredMove> given;
        // The size is tested first, so the loop stops after 41 moves even if the help went round
        // in circles. The move is recorded in the body, and only then does Follow change the
        // board.
        for (Help h; given.size() <= 40 && !(h = help.GetLevelHelp(level, data)).empty(); Follow(data, h)) {
            // Turns column and row back into a cell number, the form in which solutions are
            // stored.
            given.push_back({h[0], h[2] * 6 + h[1]});
        }
        // Comparing the encoded text checks the order, the targets and the number of moves at
        // once, including the bee's flight at the end.
        EXPECT_EQ(EncodeSolution(given), SplitLevel(level).solution) << "level " << n + 1;
    }
    EXPECT_TRUE(mLog.empty());
}

// "3d3e" takes block 3 to cell 13 and back to 14, its start. The start board therefore equals
// stored positions 0 and 2; the search from the end finds 2 and offers the second "3d". The board
// after it equals positions 1 and 3, and 3 wins again, giving "5s".
TEST_F(UnblockHelp, DetourInAStoredLineIsSkippedNeverRepeated) {
    // Block 3 goes left, back, and left again before the real solution: the first and third
    // positions are the same board, so help must not send the player round the loop.
    constexpr std::string_view kDetour = "22.X.....X22..22...C.....C.22..C....|3d3e3d5s1r";
    LevelHelp help;
    BlockData data = DecodeLevel(kDetour);
    std::vector<Help> given;
    for (Help h; given.size() <= 10 && !(h = help.GetLevelHelp(kDetour, data)).empty(); Follow(data, h)) {
        given.push_back(h);
    }
    EXPECT_EQ(given, (std::vector<Help>{{3, 1, 2, kHelpLeft}, {5, 4, 4, kHelpRight}, {1, 3, 4, kHelpDown}}));
}

TEST_F(UnblockHelp, OffTheStoredLineHelpLeadsOutInTheFewestMoves) {
    // The seed is fixed, so each run takes the same walks and a failure can be repeated.
    std::mt19937 rng(7);
    Solver solver;
    LevelHelp help;
    // Steps through the table by 13, which samples 77 of the 997 levels, as each one needs solver
    // searches.
    for (size_t n = 0; n < LevelData::data.size(); n += 13) {
        const std::string_view level = LevelData::data[n];
        BlockData data = DecodeLevel(level);
        const Board board = *ToBoard(data);
        // Wander off with a few random slides first.
        State state = board.Start();
        for (int k = 0; k < 3; ++k) {
            std::vector<State> next;
            // The comma expression stores the reached position and then returns false from the
            // callback.
            board.ForEachMove(state, [&](State s, int, int) { return next.push_back(s), false; });
            state = next[rng() % next.size()];
        }
        // The walk took place on the packed state, so the blocks are moved to match it. This works
        // because piece b of the board is data.blocks[b].
        for (int b = 0; b < board.Count(); ++b) {
            data.blocks[b]->pos = {board.Place(state, b).x, board.Place(state, b).y};
        }
        // The shortest length is found by a separate solver, from the position the walk ended on.
        const size_t optimal = solver.Solve(board, state)->moves.size();

        size_t moves = 0;
        // Allows one move beyond the optimum, so a route that is too long ends the loop and shows
        // up as a wrong count below.
        for (Help h; moves <= optimal && !(h = help.GetLevelHelp(level, data)).empty(); Follow(data, h)) {
            // Plays the move on the board model too, which proves it legal; Follow alone would put
            // a block anywhere.
            const std::optional<State> after = board.Apply(state, {h[0], h[2] * 6 + h[1]});
            ASSERT_TRUE(after) << "level " << n + 1 << ": help move " << moves + 1 << " cannot be made";
            state = *after;
            ++moves;
        }
        EXPECT_EQ(moves, optimal) << "level " << n + 1;
        EXPECT_EQ(data.bee->pos, (GridPos{3, 4})) << "level " << n + 1;
    }
    EXPECT_TRUE(mLog.empty());
}

TEST_F(UnblockHelp, PassedBoardGetsTheBeesFlightEvenOffTheLine) {
    LevelHelp help;
    BlockData data = DecodeLevel(kLevel1);
    Follow(data, {3, 0, 2});  // further left than the stored move: already off the line
    Follow(data, {5, 4, 4});
    // This position is not on the stored line, so the answer must come from the passed-board test:
    // the bee, block 1, goes from row 0 to row 4.
    EXPECT_EQ(help.GetLevelHelp(kLevel1, data), (Help{1, 3, 4, kHelpDown}));
}

TEST_F(UnblockHelp, BadLevelsAndBoardsGiveNoHelpAndOneErrorLine) {
    constexpr std::string_view kBoard1 = "22.X.....X22..22...C.....C.22..C....";
    struct Case {
        std::string level;
        std::string_view boardOf;  // level whose decoded blocks are passed in; empty: `level` itself
        std::string logged;
    };
    // The illegal moves worked out: "3a" is cell 10 in row 1, while block 3 lies in row 2. "26"
    // sends block 2 from column 4 to column 0 of row 1, through the bee at column 3. "9d" names
    // block 9 where the numbers end at 5. In the "cannot get out" row two H3 fill row 2, so
    // neither can ever slide. In the last row a V2 stands under the bee; no horizontal block bars
    // the column, so the board counts as passed and fails later.
    const std::vector<Case> cases = {
        {"22........22..22...C.....C.22..C....|3d", "", "no bee"},
        {".B....2.X.....X.....................|", "", "block 1 overlaps another block"},
        {"...........2..X.....X...............|", "", "runs off the board"},
        {std::string(kBoard1) + "|3d5", "", "odd number"},
        {std::string(kBoard1) + "|3D5s1r", "", "\"3D\""},
        {std::string(kBoard1) + "|3a5s1r", "", "stored move 1 is illegal: block 3 cannot leave its line"},
        {std::string(kBoard1) + "|265s1r", "", "stored move 1 is illegal: block 2 is blocked"},
        {std::string(kBoard1) + "|9d", "", "no block 9"},
        {std::string(kBoard1) + "|3d5s1r", kLevel2, "does not fit the level"},
        {"...X.....X..333333..................|", "", "cannot get out"},
        {"...X.....X.....B.....B..............|", "", "vertical block stands below the bee"},
    };
    for (const Case& c : cases) {
        mLog.clear();
        // A new object per case, so no error or prepared level carries over from the one before.
        LevelHelp help;
        // The kLevel2 case hands ten blocks to a level that has six, so the level itself prepares
        // well and the mismatch is found afterwards.
        const BlockData data = DecodeLevel(c.boardOf.empty() ? std::string_view(c.level) : c.boardOf);
        EXPECT_EQ(help.GetLevelHelp(c.level, data), Help{}) << c.level;
        ASSERT_EQ(mLog.size(), 1u) << c.level;
        EXPECT_NE(mLog[0].find("GetLevelHelp"), std::string::npos) << mLog[0];
        EXPECT_NE(mLog[0].find(c.logged), std::string::npos) << mLog[0];
    }
}

TEST_F(UnblockHelp, EmptyBlockEntryIsLoggedAsNotBlock) {
    LevelHelp help;
    BlockData data = DecodeLevel(kLevel1);
    // The level string is sound and prepares without error; the gap is in the caller's board and
    // is caught when that board is converted, before any block is dereferenced.
    data.blocks[2].reset();
    EXPECT_EQ(help.GetLevelHelp(kLevel1, data), Help{});
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_NE(mLog[0].find("not block"), std::string::npos) << mLog[0];
}

// Uses no fixture, so no collecting sink is installed and the line really reaches stderr.
TEST(UnblockLog, WritesToStderrUntilASinkIsSet) {
    SetLogSink(nullptr);
    ::testing::internal::CaptureStderr();
    LogError("GetLevelHelp: not block");
    // The logger ends the line itself; the text passed in carries no newline.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "GetLevelHelp: not block\n");
}

}  // namespace
}  // namespace ChallengeUnblockPuzzleEscape
