// Tests of decoding level strings, base-36 digits and the pass test.
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/level_pass.h"

namespace ChallengeUnblockPuzzleEscape {
namespace {

using Type = Block::BlockType;
using Expected = std::tuple<Type, int, int>;  // type, column, row

// The text after the bar reads as moves 3d, 5s and 1r: block 3 to cell 13 (column 1, row 2), block
// 5 to cell 28 (column 4, row 4), and block 1, the bee, to cell 27 (column 3, row 4).
constexpr std::string_view kLevel1 = "22.X.....X22..22...C.....C.22..C....|3d5s1r";
constexpr std::string_view kLevel2 = "BC....BC....BC.333B22X22..BX.B..B22B|2o4i7k9v5r";

// Keeps the order of data.blocks, so comparing the result also checks the block numbering. Each
// entry is dereferenced, so the list must hold no empty ones.
std::vector<Expected> Shapes(const BlockData& data) {
    std::vector<Expected> shapes;
    for (const auto& b : data.blocks) shapes.emplace_back(b->btype, b->pos.x, b->pos.y);
    return shapes;
}

TEST(UnblockDecoder, WorkedLevelsDecodeInFirstCellOrder) {
    const BlockData one = DecodeLevel(kLevel1);
    EXPECT_EQ(Shapes(one), (std::vector<Expected>{{Type::H2, 0, 0},
                                                  {Type::BEE, 3, 0},
                                                  {Type::H2, 4, 1},
                                                  {Type::H2, 2, 2},
                                                  {Type::V3, 1, 3},
                                                  {Type::H2, 3, 4}}));
    ASSERT_NE(one.bee, nullptr);
    // data.bee points into the list that owns the blocks, so it must be the very object at entry 1
    // and not an equal copy.
    EXPECT_EQ(one.bee, one.blocks[1].get());
    // Block 4 starts at column 1, row 3, and 3 * 6 + 1 = 19.
    EXPECT_EQ(one.blocks[4]->index, 19);

    const BlockData two = DecodeLevel(kLevel2);
    EXPECT_EQ(Shapes(two), (std::vector<Expected>{{Type::V2, 0, 0},
                                                  {Type::V3, 1, 0},
                                                  {Type::V2, 0, 2},
                                                  {Type::H3, 3, 2},
                                                  {Type::H2, 1, 3},
                                                  {Type::BEE, 3, 3},
                                                  {Type::H2, 4, 3},
                                                  {Type::V2, 2, 4},
                                                  {Type::V2, 5, 4},
                                                  {Type::H2, 3, 5}}));
    EXPECT_EQ(two.bee, two.blocks[5].get());
    // The index is the first cell in reading order, so it has to agree with the position: the bee
    // at column 3, row 3 has index 21.
    for (const auto& b : two.blocks) EXPECT_EQ(b->index, b->pos.y * 6 + b->pos.x);
}

// The first "B" claims cells 0 and 6, so the "B" at cell 12 is uncovered and starts a second
// block. In the same way "333333" from cell 24 gives blocks at cells 24 and 27.
TEST(UnblockDecoder, RunsOfOneCodeSplitIntoWholeBlocks) {
    // "2222" is two H2 side by side; four "B" stacked in column 0 are two V2; "333333" two H3.
    const BlockData data = DecodeLevel("B2222.B.....B.....B.....333333......|");
    EXPECT_EQ(Shapes(data), (std::vector<Expected>{{Type::V2, 0, 0},
                                                   {Type::H2, 1, 0},
                                                   {Type::H2, 3, 0},
                                                   {Type::V2, 0, 2},
                                                   {Type::H3, 0, 4},
                                                   {Type::H3, 3, 4}}));
    // No "X" occurs in the string, so no block sets the bee and the pointer stays null.
    EXPECT_EQ(data.bee, nullptr);
}

TEST(UnblockDecoder, DamagedStringsDecodeWhatTheyCan) {
    struct Case {
        std::string_view level;
        std::vector<Expected> blocks;
    };
    // The last two rows are decoded although the blocks do not fit the board. An H2 at cell 11
    // covers cells 11 and 12, which lie on different rows. A V3 at cell 35 covers 35, 41 and 47,
    // the last cell the decoder's set of 48 can remember. Rejecting such blocks is left to
    // ToBoard.
    const std::vector<Case> cases = {
        {"", {}},
        {"|3d", {}},
        {"..X", {{Type::BEE, 2, 0}}},                                   // short, no "|"
        {"Q?X...#.....", {{Type::BEE, 2, 0}}},                          // unknown codes skipped
        {"......................................X|", {}},               // past cell 35 ignored
        {"...........2........................|", {{Type::H2, 5, 1}}},  // runs past its row, kept as written
        {"..................................CC|", {{Type::V3, 4, 5}, {Type::V3, 5, 5}}},  // off the bottom
    };
    // The shapes are compared as a whole list, so an extra block fails the case just as a missing
    // one does.
    for (const Case& c : cases) {
        EXPECT_EQ(Shapes(DecodeLevel(c.level)), c.blocks) << c.level;
    }
}

// The decoder and the solver's board model read every cell code from the format's one table: a
// block of each code decodes to that shape, and the board model draws the same characters back.
TEST(UnblockFormat, EveryCellCodeDecodesAndRedrawsThroughTheOneTable) {
    // Going through the table itself means a code added to it is tested here without a new case.
    for (const CellCode& c : kCellCodes) {
        std::string cells(kBoardCells, kEmptyCellCode);
        // The bee at the top of column 3, the block under test on the bottom row or in column 0.
        cells[3] = cells[3 + kBoardSide] = 'X';
        // The bee's own row needs nothing more, as the bee is on the board already; a second "X"
        // block would make two bees, which ToBoard refuses.
        if (!c.bee) {
            // A "3" fills cells 30, 31 and 32; a "C" fills 0, 6 and 12. Neither touches the bee at
            // cells 3 and 9.
            for (int k = 0; k < c.length; ++k) cells[c.horizontal ? 30 + k : k * kBoardSide] = c.code;
        }
        // The text has no bar, so SplitLevel hands over all of it as the board.
        const BlockData data = DecodeLevel(cells);
        ASSERT_EQ(data.blocks.size(), c.bee ? 1u : 2u) << c.code;
        for (const auto& block : data.blocks) {
            // The block type doubles as the index into kCellCodes. Reordering either the enum or
            // the table alone breaks this lookup.
            const CellCode& own = kCellCodes[static_cast<int>(block->btype)];
            EXPECT_EQ(block->IsHorizontal(), own.horizontal) << c.code;
            EXPECT_EQ(block->Length(), own.length) << c.code;
        }
        const std::optional<Board> board = ToBoard(data);
        ASSERT_TRUE(board) << c.code;
        // Drawing the start position back must give the same 36 characters, which ties the
        // solver's model to the table as well as the decoder.
        EXPECT_EQ(board->ToBoardString(board->Start()), cells) << c.code;
    }
    EXPECT_EQ(CellCodeIndex(kEmptyCellCode), -1);
    EXPECT_EQ(CellCodeIndex('?'), -1);
}

TEST(UnblockFormat, Base36Digits) {
    const std::vector<std::pair<char, int>> digits = {{'0', 0}, {'9', 9}, {'a', 10}, {'r', 27}, {'z', 35}};
    for (auto [chr, value] : digits) {
        EXPECT_EQ(Convert36ToInt(chr), value) << chr;
        EXPECT_EQ(Base36Digit(chr), value) << chr;
        EXPECT_EQ(Base36Char(value), chr);
    }
    // "/" comes just before "0" and "{" just after "z", so they probe both ends of the accepted
    // ranges; the capitals fall in the gap between the digits and the small letters.
    for (char bad : {'A', 'Z', '|', ' ', '/', '{'}) EXPECT_EQ(Base36Digit(bad), std::nullopt) << bad;
}

TEST(UnblockFormat, SolutionsParseAndRoundTrip) {
    const auto moves = ParseSolution("3d5s1r");
    ASSERT_TRUE(moves);
    // The second digit of each pair is the cell: "d" is 100 - 87 = 13, "s" is 28 and "r" is 27.
    EXPECT_EQ(*moves, (std::vector<StoredMove>{{3, 13}, {5, 28}, {1, 27}}));
    EXPECT_EQ(EncodeSolution(*moves), "3d5s1r");

    std::string error;
    EXPECT_FALSE(ParseSolution("3d5", &error));
    EXPECT_NE(error.find("odd"), std::string::npos);
    EXPECT_FALSE(ParseSolution("3d5S", &error));
    // Moves are counted from 1 in the message, so the pair at offset 2 is move 2.
    EXPECT_NE(error.find("stored move 2 \"5S\""), std::string::npos) << error;
}

// A block's shape and place, for the pass test.
Block At(Type type, int x, int y) {
    // The index follows from the position, as in a decoded block.
    return Block(type, {x, y}, y * 6 + x);
}

// The bee stands in column 3 from row 1. A horizontal block starting at x covers x to x + length -
// 1, so an H2 bars the way from x = 2 or 3 and an H3 from x = 1, 2 or 3.
TEST(UnblockPass, OnlyHorizontalBlocksBelowTheBeeAcrossItsColumnBarIt) {
    const Block bee = At(Type::BEE, 3, 1);
    struct Case {
        Block block;
        bool bars;
        const char* why;
    };
    const std::vector<Case> cases = {
        {At(Type::H3, 1, 4), true, "H3 over columns 1-3"},
        {At(Type::H3, 3, 5), true, "H3 over columns 3-5"},
        {At(Type::H2, 2, 3), true, "H2 over columns 2-3"},
        {At(Type::H2, 3, 3), true, "H2 over columns 3-4"},
        {At(Type::H2, 4, 3), false, "H2 over columns 4-5"},
        {At(Type::H2, 1, 3), false, "H2 over columns 1-2"},
        {At(Type::H3, 0, 5), false, "H3 over columns 0-2"},
        {At(Type::H2, 2, 0), false, "above the bee"},
        {At(Type::V2, 3, 3), false, "vertical below the bee"},
        {At(Type::V3, 3, 3), false, "vertical below the bee"},
        {bee, false, "the bee itself"},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckIsBlockBee(c.block, bee), c.bars) << c.why;
}

TEST(UnblockPass, FirstLevelPassesOnceItsTwoBlockersMove) {
    BlockData data = DecodeLevel(kLevel1);
    EXPECT_FALSE(CheckIsPass(data));
    EXPECT_FALSE(CheckIsBlockBee(*data.blocks[0], *data.bee)) << "row 0 is not below the bee";
    // Block 3 covered columns 2-3 in row 2 and now covers 1-2, so it leaves the bee's column.
    data.blocks[3]->pos = {1, 2};
    EXPECT_FALSE(CheckIsPass(data)) << "block 5 still bars the way";
    // Block 5 moves from columns 3-4 to 4-5, which clears the last barrier.
    data.blocks[5]->pos = {4, 4};
    EXPECT_TRUE(CheckIsPass(data)) << "the bee never moved, yet its column is clear";

    data.blocks[2].reset();  // an empty entry is no blocker
    EXPECT_TRUE(CheckIsPass(data));
    // The blocks still leave the column clear here, so the failure below can come from the missing
    // bee alone.
    data.bee = nullptr;
    EXPECT_FALSE(CheckIsPass(data)) << "no bee, no pass";
}

}  // namespace
}  // namespace ChallengeUnblockPuzzleEscape
