// The free run of a block along its line, from the other blocks' cells.
#include "games/challenge/unblock_puzzle_escape/slide_range.h"

#include <algorithm>
#include <array>

#include "games/challenge/unblock_puzzle_escape/level_format.h"

namespace ChallengeUnblockPuzzleEscape {

namespace {

using Occupancy = std::array<bool, kBoardCells>;

// Finds how far a block can move along its own line and holds a proposed cell to that run. The
// other blocks' cells are marked in a flat row-by-row array, then the block is tried one cell
// further each way until a taken cell or the edge stops it. The array is rebuilt on each call, so
// no state is kept.
bool OnBoard(int x, int y) {
    return x >= 0 && x < kBoardSide && y >= 0 && y < kBoardSide;
}

Occupancy OthersCells(const BlockData& data, const Block& block) {
    Occupancy taken{};
    for (const auto& other : data.blocks) {
        // The block is left out by address, so `block` must be the element held in `data.blocks`;
        // a copy would be stopped by its own cells.
        if (!other || other.get() == &block) continue;
        for (int k = 0; k < other->Length(); ++k) {
            const int x = other->pos.x + (other->IsHorizontal() ? k : 0);
            const int y = other->pos.y + (other->IsHorizontal() ? 0 : k);
            if (OnBoard(x, y)) taken[y * kBoardSide + x] = true;
        }
    }
    return taken;
}

// Whether the block fits with its first cell at `along` on its line through `from`.
bool Fits(const Occupancy& taken, const Block& block, GridPos from, int along) {
    for (int k = 0; k < block.Length(); ++k) {
        const int x = block.IsHorizontal() ? along + k : from.x;
        const int y = block.IsHorizontal() ? from.y : along + k;
        if (!OnBoard(x, y) || taken[y * kBoardSide + x]) return false;
    }
    return true;
}

}  // namespace

SlideRange GetSlideRange(const BlockData& data, const Block& block, GridPos from) {
    const Occupancy taken = OthersCells(data, block);
    const int start = block.IsHorizontal() ? from.x : from.y;
    // The start itself is not tested, so first <= last holds for std::clamp. Two cells at 2 with
    // column 5 taken: last is 3.
    SlideRange range{start, start};
    while (Fits(taken, block, from, range.first - 1)) --range.first;
    while (Fits(taken, block, from, range.last + 1)) ++range.last;
    return range;
}

GridPos KeepInSlideRange(const BlockData& data, const Block& block, GridPos from, GridPos pos) {
    const SlideRange range = GetSlideRange(data, block, from);
    if (block.IsHorizontal()) return {std::clamp(pos.x, range.first, range.last), from.y};
    return {from.x, std::clamp(pos.y, range.first, range.last)};
}

}  // namespace ChallengeUnblockPuzzleEscape
