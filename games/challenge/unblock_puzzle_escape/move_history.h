// The moves made on the board, newest last, so the last one can be taken back.
#pragma once

#include <vector>

#include "games/challenge/unblock_puzzle_escape/block.h"

namespace ChallengeUnblockPuzzleEscape {

// A drop that changed a block's cell is one move, however far the block slid: the same count the
// stored solutions use.
class MoveHistory {
  public:
    struct Move {
        int block = 0;  // block number in the board's list
        GridPos from;
    };

    void Clear() { mMoves.clear(); }
    void Push(int block, GridPos from) { mMoves.push_back({block, from}); }
    bool Empty() const { return mMoves.empty(); }
    int Count() const { return (int)mMoves.size(); }
    Move Pop() {
        Move last = mMoves.back();
        mMoves.pop_back();
        return last;
    }

  private:
    std::vector<Move> mMoves;
};

}  // namespace ChallengeUnblockPuzzleEscape
