// A decoded board: the blocks in decoding order (the block numbers of the stored solution) and the bee.
#pragma once

#include <memory>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/block.h"

namespace ChallengeUnblockPuzzleEscape {

// Blocks live on the heap so the scene pieces can keep pointers to them while the board is moved
// around; a board is therefore moved, never copied.
struct BlockData {
    std::vector<std::unique_ptr<Block>> blocks;
    Block* bee = nullptr;  // also one of `blocks`; none when the level string has no "X"
};

}  // namespace ChallengeUnblockPuzzleEscape
