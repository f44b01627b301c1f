// Exact breadth-first solver: an optimal move list from any position, in the stored-solution encoding.
#pragma once

#include <optional>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/solver/board.h"
#include "games/challenge/unblock_puzzle_escape/solver/state_table.h"

namespace ChallengeUnblockPuzzleEscape {

// An optimal solution: the fewest slides that reach a passed position, then the bee's slide to the
// bottom (left out when the bee already stands there). The bee's own slides never change whether a
// position is passed, so this is also the fewest moves that bring the bee to the bottom.
struct Solution {
    std::vector<StoredMove> moves;
    int clearingMoves = 0;  // slides before the position is passed
};

struct SolveStats {
    uint64_t expanded = 0;   // positions whose slides were generated
    uint64_t generated = 0;  // slides looked at
    size_t memoryBytes = 0;  // held by the search buffers after the call
};

// Keeps its buffers between calls; one per thread.
class Solver {
  public:
    // Nothing when no passed position can be reached, or a vertical piece under the bee bars its way.
    std::optional<Solution> Solve(const Board& board, State from);
    std::optional<Solution> Solve(const Board& board) { return Solve(board, board.Start()); }

    const SolveStats& Stats() const { return mStats; }

  private:
    StateTable mSeen;
    std::vector<State> mStates;  // also the queue: breadth-first order
    std::vector<uint32_t> mParent;
    std::vector<uint8_t> mPiece;
    std::vector<uint8_t> mOffset;
    SolveStats mStats;
};

}  // namespace ChallengeUnblockPuzzleEscape
