// Decoding a level string's board into blocks.
#pragma once

#include <string_view>

#include "games/challenge/unblock_puzzle_escape/block_data.h"

namespace ChallengeUnblockPuzzleEscape {

// Walks the board cells in index order; a cell starts a block unless it is ".", an unknown code, or
// already covered by an earlier block. Never fails: what cannot be used is skipped, so a damaged
// string gives a partial board (possibly without a bee) rather than a crash.
BlockData DecodeLevel(std::string_view level);

}  // namespace ChallengeUnblockPuzzleEscape
