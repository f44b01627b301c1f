// One decoded block of the sliding-block puzzle: its shape, first cell and the scene piece showing it.
#pragma once

#include <cstdint>

namespace ChallengeUnblockPuzzleEscape {

struct BlockUnit;  // the block's scene piece, made by the board screen

// Column x and row y of a cell; rows grow downward.
struct GridPos {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const GridPos&) const = default;
};

class Block {
  public:
    enum class BlockType { H2 = 0, H3 = 1, V2 = 2, V3 = 3, BEE = 4 };

    Block(BlockType _t, GridPos _p, int32_t _i) : btype(_t), pos(_p), index(_i) {}

    bool IsHorizontal() const { return btype == BlockType::H2 || btype == BlockType::H3; }
    int Length() const { return btype == BlockType::H3 || btype == BlockType::V3 ? 3 : 2; }

    BlockType btype;
    GridPos pos;    // first (leftmost or topmost) cell; follows the piece when it is dropped
    int32_t index;  // cell of the first cell in the level string, 0-35
    BlockUnit* blockUnit = nullptr;
};

const char* BlockTypeName(Block::BlockType type);

}  // namespace ChallengeUnblockPuzzleEscape
