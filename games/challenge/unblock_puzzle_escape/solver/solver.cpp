// Breadth-first search over packed states, goal tested when a position is first generated.
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"

#include <algorithm>

namespace ChallengeUnblockPuzzleEscape {

std::optional<Solution> Solver::Solve(const Board& board, State from) {
    mStats = {};
    if (board.EscapeBarred(from)) return std::nullopt;

    Solution solution;
    if (board.IsPassed(from)) {
        if (!board.BeeAtExit(from)) solution.moves.push_back(board.EscapeMove());
        return solution;
    }

    mSeen.Clear();
    mStates.clear();
    mParent.clear();
    mPiece.clear();
    mOffset.clear();
    mStates.push_back(from);
    mParent.push_back(0);
    mPiece.push_back(0);
    mOffset.push_back(0);
    mSeen.FindOrInsert(from, 0);

    uint32_t goal = StateTable::kMissing;
    for (size_t head = 0; head < mStates.size() && goal == StateTable::kMissing; ++head) {
        ++mStats.expanded;
        const uint32_t parent = static_cast<uint32_t>(head);
        board.ForEachMove(mStates[head], [&](State next, int piece, int offset) {
            ++mStats.generated;
            const uint32_t index = static_cast<uint32_t>(mStates.size());
            if (mSeen.FindOrInsert(next, index) != StateTable::kMissing) return false;
            mStates.push_back(next);
            mParent.push_back(parent);
            mPiece.push_back(static_cast<uint8_t>(piece));
            mOffset.push_back(static_cast<uint8_t>(offset));
            if (!board.IsHorizontal(piece) || !board.IsPassed(next)) return false;
            goal = index;
            return true;
        });
    }
    mStats.memoryBytes = mSeen.MemoryBytes() + mStates.capacity() * sizeof(State) +
                         mParent.capacity() * sizeof(uint32_t) + mPiece.capacity() + mOffset.capacity();
    if (goal == StateTable::kMissing) return std::nullopt;

    for (uint32_t at = goal; at != 0; at = mParent[at]) {
        solution.moves.push_back(board.ToMove(mPiece[at], mOffset[at]));
    }
    std::reverse(solution.moves.begin(), solution.moves.end());
    solution.clearingMoves = static_cast<int>(solution.moves.size());
    // A passed position never has the bee on the bottom unless it started there: the bee can only
    // reach the bottom over a column that is already clear.
    solution.moves.push_back(board.EscapeMove());
    return solution;
}

}  // namespace ChallengeUnblockPuzzleEscape
