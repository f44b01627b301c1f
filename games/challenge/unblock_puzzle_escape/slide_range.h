// How far a block can slide along its line: up to the next block or the frame, never past either.
#pragma once

#include "games/challenge/unblock_puzzle_escape/block_data.h"

namespace ChallengeUnblockPuzzleEscape {

// The first-cell coordinates along the block's axis (columns of a horizontal block, rows of a
// vertical one) that it reaches from `from` over free cells, the other blocks standing where their
// `pos` says.
struct SlideRange {
    int first = 0;
    int last = 0;
};
SlideRange GetSlideRange(const BlockData& data, const Block& block, GridPos from);

// The cell a block that stood at `from` may end on when its piece comes to rest near `pos`: on its
// own line, the reachable cell nearest `pos`. The drag's physics keeps a piece in that range; this
// makes sure a board never ends up with two blocks on one cell even if the physics did not.
GridPos KeepInSlideRange(const BlockData& data, const Block& block, GridPos from, GridPos pos);

}  // namespace ChallengeUnblockPuzzleEscape
