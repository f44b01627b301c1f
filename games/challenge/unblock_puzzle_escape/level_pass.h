// The pass test: the bee is free once no horizontal block lies below it across its column.
#pragma once

#include "games/challenge/unblock_puzzle_escape/block_data.h"

namespace ChallengeUnblockPuzzleEscape {

// Whether `block` bars the bee's way out: a horizontal block in a lower row covering the bee's column.
// Vertical blocks and the bee itself never do.
bool CheckIsBlockBee(const Block& block, const Block& bee);

// No block of the list bars the bee. A board without a bee is never passed.
bool CheckIsPass(const BlockData& data);

}  // namespace ChallengeUnblockPuzzleEscape
