// Exact solver: an optimal move list from any position, in the stored-solution encoding.
#pragma once

#include <optional>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/solver/board.h"
#include "games/challenge/unblock_puzzle_escape/solver/depth_table.h"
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
    // Best-first (A*) on slides made plus Board::LowerBound, which never overestimates: the same number
    // of moves as the breadth-first search, found after a fraction of its positions.
    std::optional<Solution> Solve(const Board& board, State from);
    std::optional<Solution> Solve(const Board& board) { return Solve(board, board.Start()); }

    // The same length by plain breadth-first search. It meets every position nearer than the answer,
    // so its count of expanded positions measures how long a player hunts: the generator ranks
    // levels of one length by it.
    std::optional<Solution> SolveBreadthFirst(const Board& board, State from);
    std::optional<Solution> SolveBreadthFirst(const Board& board) {
        return SolveBreadthFirst(board, board.Start());
    }

    const SolveStats& Stats() const { return mStats; }

    // Whether Solve lists slides with 256-bit vectors; on by default where the processor has them.
    // Either way gives the same answers and counts; tests and benchmarks switch it to compare.
    static bool WideSlidesAvailable();
    void UseWideSlides(bool on) { mWide = on && WideSlidesAvailable(); }
    bool WideSlides() const { return mWide; }

  private:
    struct Node {
        State state;
        CellMask occupancy;
        StateKey key;
        uint32_t parent;
        uint8_t piece, offset;
    };
    // Answers a position that needs no search; false when it must be searched.
    bool Trivial(const Board& board, State from, std::optional<Solution>& answer);
    void Start(const Board& board, State from);
    std::optional<Solution> PathTo(const Board& board, uint32_t goal);
    std::optional<Solution> SolveWide(const Board& board, State from);
    std::optional<Solution> SolveNarrow(const Board& board, State from);
    template <bool kWide>
    std::optional<Solution> SolveBestFirst(const Board& board, State from);

    // Best-first: a position still to expand, with the piece that brought it there and its depth.
    struct Open {
        uint64_t word;
        CellMask occupancy;
    };

    StateTable mSeen;
    std::vector<Node> mNodes;  // breadth-first: also the queue
    DepthTable mDepths;
    std::vector<std::vector<Open>> mOpen;  // best-first: by slides made + Board::LowerBound
    SolveStats mStats;
    bool mWide = WideSlidesAvailable();
};

}  // namespace ChallengeUnblockPuzzleEscape
