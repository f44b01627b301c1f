// Bridges decoded blocks and the solver's packed board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/block_data.h"
#include "games/challenge/unblock_puzzle_escape/solver/board.h"

namespace ChallengeUnblockPuzzleEscape {

// The blocks as solver pieces, in block-number order. Nothing, with the reason, when an entry of the
// list is empty ("not block").
std::optional<std::vector<PiecePlace>> ToPieces(const BlockData& data, std::string* error = nullptr);

// The solver's board for decoded blocks; nothing, with the reason, when the blocks do not make a
// playable board (overlaps, a block off the board, no bee or two, more than 16 blocks).
std::optional<Board> ToBoard(const BlockData& data, std::string* error = nullptr);

}  // namespace ChallengeUnblockPuzzleEscape
