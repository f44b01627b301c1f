// Tests of the shipped level table: every level sound, every stored solution optimal, the table's shape.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/level_pass.h"
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"

namespace ChallengeUnblockPuzzleEscape {
namespace {

// A plain cell grid, deliberately unlike the solver's packed board, so a shared mistake in how a
// slide is made cannot hide itself.
class Grid {
  public:
    // Each cell holds the number of the block on it, or -1 when empty. The grid refers to the
    // caller's board instead of copying it, so the board has to outlive it.
    explicit Grid(const BlockData& data) : mData(data) {
        mCells.fill(-1);
        for (size_t b = 0; b < data.blocks.size(); ++b) Paint(static_cast<int>(b), static_cast<int>(b));
    }

    // Slides block b so its first cell lands on `cell`; the reason it cannot, or "".
    std::string Slide(int b, int cell) {
        if (b < 0 || b >= static_cast<int>(mData.blocks.size())) return "no such block";
        Block& block = *mData.blocks[b];
        // Cells count row by row: cell 13 is column 1, row 2, so a block at column 2 of that row
        // gets dx = -1 and dy = 0.
        const int x = cell % 6;
        const int y = cell / 6;
        const int dx = x > block.pos.x ? 1 : x < block.pos.x ? -1 : 0;
        const int dy = y > block.pos.y ? 1 : y < block.pos.y ? -1 : 0;
        if (dx == 0 && dy == 0) return "does not move";
        // Refusing every move off the axis also rules out diagonals, so the loop below steps
        // straight to the target and ends.
        if ((block.IsHorizontal() && dy != 0) || (!block.IsHorizontal() && dx != 0)) return "leaves its axis";
        while (block.pos.x != x || block.pos.y != y) {
            // The block is lifted off the grid before each step; otherwise its own cells would
            // count as an obstacle. A slide that fails returns with the block lifted and already
            // shifted, so the grid is of no use afterwards.
            Paint(b, -1);
            block.pos.x += dx;
            block.pos.y += dy;
            for (int k = 0; k < block.Length(); ++k) {
                const int cx = block.pos.x + (block.IsHorizontal() ? k : 0);
                const int cy = block.pos.y + (block.IsHorizontal() ? 0 : k);
                // Tested before the lookup, since column 6 would otherwise index the first cell of
                // the next row.
                if (cx < 0 || cy < 0 || cx > 5 || cy > 5) return "runs off the board";
                if (mCells[cy * 6 + cx] != -1) {
                    return "runs into block " + std::to_string(mCells[cy * 6 + cx]);
                }
            }
            Paint(b, b);
        }
        return "";
    }

  private:
    void Paint(int b, int value) {
        const Block& block = *mData.blocks[b];
        for (int k = 0; k < block.Length(); ++k) {
            const int cx = block.pos.x + (block.IsHorizontal() ? k : 0);
            const int cy = block.pos.y + (block.IsHorizontal() ? 0 : k);
            // A cell outside the board is skipped, so a block decoded across an edge cannot write
            // into the next row or past the array.
            if (cx >= 0 && cy >= 0 && cx < 6 && cy < 6) mCells[cy * 6 + cx] = value;
        }
    }

    // The reference is const but the blocks behind its pointers are not: Slide moves the caller's
    // own blocks, which is how the replay test can read the bee's final place.
    const BlockData& mData;
    std::array<int, 36> mCells{};
};

int StoredLength(std::string_view level) {
    // Two characters make a move, block then cell: 3d5s1r has six and counts 3.
    return static_cast<int>(SplitLevel(level).solution.size() / 2);
}

TEST(UnblockTable, HandMadeLevelsOpenAndCloseTheTable) {
    ASSERT_EQ(LevelData::data.size(), 997u);
    EXPECT_EQ(LevelData::data[0], "22.X.....X22..22...C.....C.22..C....|3d5s1r");
    EXPECT_EQ(LevelData::data[1], "BC....BC....BC.333B22X22..BX.B..B22B|2o4i7k9v5r");
    EXPECT_EQ(LevelData::data[996],
              "B.333BB.CX.B..CX2222C..B.B333B.B22..|"
              "0610435f7h9rax3k5d4911005c389q7n2b13326l3812257h9r3k5d0610435f388d9o7t5g6mav4r");
}

TEST(UnblockTable, EveryLevelIsWholeBlocksThatStartUnpassed) {
    for (size_t n = 0; n < LevelData::data.size(); ++n) {
        const std::string_view level = LevelData::data[n];
        SCOPED_TRACE("level " + std::to_string(n + 1));
        const std::string_view cells = SplitLevel(level).board;
        ASSERT_EQ(cells.size(), 36u);
        ASSERT_NE(level.find('|'), std::string_view::npos);
        const BlockData data = DecodeLevel(level);
        EXPECT_GE(data.blocks.size(), 6u);
        EXPECT_LE(data.blocks.size(), 16u);
        ASSERT_NE(data.bee, nullptr);
        // The bee slides only within its column, so it has to start in the one the exit is in.
        EXPECT_EQ(data.bee->pos.x, 3);
        EXPECT_FALSE(CheckIsPass(data));

        // Drawn again from the blocks, the board must give back every cell: no stray codes, no half
        // blocks, nothing folded over the end of a row.
        std::string drawn(36, '.');
        int bees = 0;
        for (const auto& block : data.blocks) {
            // The letters have to stand in the order of the BlockType values, which index them.
            const char code = "23BCX"[static_cast<int>(block->btype)];
            bees += block->btype == Block::BlockType::BEE;
            if (block->IsHorizontal()) {
                EXPECT_LE(block->pos.x + block->Length(), 6) << "block runs past its row at " << block->index;
            } else if (block->pos.x == data.bee->pos.x && block->btype != Block::BlockType::BEE) {
                // A vertical block never leaves its column, so one below the bee would shut the
                // way down for good.
                EXPECT_LT(block->pos.y, data.bee->pos.y) << "vertical block below the bee";
            }
            for (int k = 0; k < block->Length(); ++k) {
                // A vertical block starting at cell 19 with length 3 covers 19, 25 and 31.
                const size_t cell = block->index + k * (block->IsHorizontal() ? 1 : 6);
                if (cell < drawn.size()) drawn[cell] = code;
            }
        }
        EXPECT_EQ(drawn, cells);
        EXPECT_EQ(bees, 1);
    }
}

TEST(UnblockTable, EveryStoredSolutionReplaysToTheExit) {
    for (size_t n = 0; n < LevelData::data.size(); ++n) {
        const std::string_view level = LevelData::data[n];
        SCOPED_TRACE("level " + std::to_string(n + 1));
        BlockData data = DecodeLevel(level);
        const std::optional<std::vector<StoredMove>> moves = ParseSolution(SplitLevel(level).solution);
        ASSERT_TRUE(moves);
        Grid grid(data);
        for (size_t k = 0; k < moves->size(); ++k) {
            // An assertion, as later moves mean nothing once a slide has failed.
            ASSERT_EQ(grid.Slide((*moves)[k].block, (*moves)[k].cell), "") << "stored move " << k + 1;
        }
        EXPECT_EQ(data.bee->pos.y * 6 + data.bee->pos.x, kBeeExitCell);
        EXPECT_EQ(data.blocks[moves->back().block].get(), data.bee) << "the last move is the bee's";
    }
}

TEST(UnblockTable, EveryStoredSolutionIsOptimal) {
    Solver solver;
    for (size_t n = 0; n < LevelData::data.size(); ++n) {
        const std::string_view level = LevelData::data[n];
        const std::optional<Board> board = ToBoard(DecodeLevel(level));
        ASSERT_TRUE(board) << "level " << n + 1;
        const std::optional<Solution> best = solver.Solve(*board);
        ASSERT_TRUE(best) << "level " << n + 1;
        // Only the number of moves is compared, so a solver answer that takes another route of the
        // same length agrees.
        EXPECT_EQ(static_cast<int>(best->moves.size()), StoredLength(level)) << "level " << n + 1;
    }
}

TEST(UnblockTable, LengthsRiseFromThreeToThirtyNine) {
    std::map<int, int> perLength;
    for (size_t n = 0; n < LevelData::data.size(); ++n) {
        const int length = StoredLength(LevelData::data[n]);
        EXPECT_GE(length, 3) << "level " << n + 1;
        EXPECT_LE(length, 39) << "level " << n + 1;
        if (n > 0) {
            EXPECT_GE(length, StoredLength(LevelData::data[n - 1])) << "level " << n + 1;
        }
        // A missing length starts at 0 in the map, so the gap check below can look up any length.
        ++perLength[length];
    }
    EXPECT_EQ(StoredLength(LevelData::data.front()), 3);
    EXPECT_EQ(StoredLength(LevelData::data.back()), 39);
    // A smooth climb leaves no length out between the second level's 5 and the last level's 39.
    for (int length = 5; length <= 39; ++length) EXPECT_GT(perLength[length], 0) << length << " moves";
}

TEST(UnblockTable, BeeStartsMostlyAtTheTop) {
    std::array<int, 6> rows{};
    for (std::string_view level : LevelData::data) ++rows[DecodeLevel(level).bee->pos.y];
    // The four counts add up to 997, the whole table.
    const std::array<int, 4> expected = {554, 208, 167, 68};
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(rows[r], expected[r], 20) << "row " << r;
    // Row 4 is where the bee ends, so starting there would leave nothing to solve.
    EXPECT_EQ(rows[4] + rows[5], 0);
}

TEST(UnblockTable, NoTwoLevelsShareACluster) {
    // Only levels with the same blocks on the same lines can share a cluster; explore just those.
    std::map<std::multiset<std::pair<int, int>>, std::vector<size_t>> byShape;
    for (size_t n = 0; n < LevelData::data.size(); ++n) {
        std::multiset<std::pair<int, int>> shape;
        for (const auto& b : DecodeLevel(LevelData::data[n]).blocks) {
            // A horizontal block keeps its row and a vertical one its column, so no slide changes
            // this key. It is a multiset because two equal blocks can lie on one line, as blocks 4
            // and 6 of level 2 do in row 3.
            shape.insert({static_cast<int>(b->btype), b->IsHorizontal() ? b->pos.y : b->pos.x});
        }
        byShape[shape].push_back(n);
    }
    Cluster cluster;
    for (const auto& [shape, levels] : byShape) {
        if (levels.size() < 2) continue;
        std::map<std::string, size_t> seen;
        for (size_t n : levels) {
            const Board board = *ToBoard(DecodeLevel(LevelData::data[n]));
            cluster.Explore(board, board.Start());
            // emplace leaves an existing name alone and returns its entry, so on a clash the
            // earlier level can be named.
            const auto [at, fresh] = seen.emplace(ClusterName(board, cluster), n);
            EXPECT_TRUE(fresh) << "levels " << at->second + 1 << " and " << n + 1 << " share a cluster";
        }
    }
}

}  // namespace
}  // namespace ChallengeUnblockPuzzleEscape
