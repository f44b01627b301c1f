// The exact searches over packed states: best-first on a lower bound, and plain breadth-first.
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"

#include <algorithm>

namespace ChallengeUnblockPuzzleEscape {

bool Solver::Trivial(const Board& board, State from, std::optional<Solution>& answer) {
    mStats = {};
    answer.reset();
    if (board.EscapeBarred(from)) return true;
    if (!board.IsPassed(from)) return false;
    answer.emplace();
    if (!board.BeeAtExit(from)) answer->moves.push_back(board.EscapeMove());
    return true;
}

void Solver::Start(State from, int blockers) {
    mSeen.Clear();
    mNodes.clear();
    mNodes.push_back({from, 0, 0, 0, 0, static_cast<uint8_t>(blockers)});
    mSeen.FindOrInsert(from, 0);
}

std::optional<Solution> Solver::PathTo(const Board& board, uint32_t goal) {
    size_t buckets = 0;
    for (const auto& b : mBuckets) buckets += b.capacity() * sizeof(uint32_t);
    mStats.memoryBytes =
        mSeen.MemoryBytes() + mNodes.capacity() * sizeof(Node) + buckets + mClosed.capacity() / 8;
    if (goal == StateTable::kMissing) return std::nullopt;
    Solution solution;
    for (uint32_t at = goal; at != 0; at = mNodes[at].parent) {
        solution.moves.push_back(board.ToMove(mNodes[at].piece, mNodes[at].offset));
    }
    std::reverse(solution.moves.begin(), solution.moves.end());
    solution.clearingMoves = static_cast<int>(solution.moves.size());
    // A passed position never has the bee on the bottom unless it started there: the bee can only
    // reach the bottom over a column that is already clear.
    solution.moves.push_back(board.EscapeMove());
    return solution;
}

std::optional<Solution> Solver::Solve(const Board& board, State from) {
    std::optional<Solution> answer;
    if (Trivial(board, from, answer)) return answer;
    Start(from, board.LowerBound(from));
    mClosed.assign(1, false);
    for (auto& b : mBuckets) b.clear();
    auto push = [&](uint32_t node, size_t bound) {
        if (bound >= mBuckets.size()) mBuckets.resize(bound + 1);
        mBuckets[bound].push_back(node);
    };
    push(0, mNodes[0].blockers);

    // The bound never drops by more than the one slide made, so nodes leave the buckets in the order of their
    // best totals, each with its fewest moves. A position is passed exactly when its bound is 0; a passed
    // child of a node in bucket f costs at most f moves, and any cheaper goal would have come from an earlier
    // bucket. So the first passed position generated is an optimal one.
    uint32_t goal = StateTable::kMissing;
    for (size_t f = 0; f < mBuckets.size() && goal == StateTable::kMissing; ++f) {
        for (size_t k = 0; k < mBuckets[f].size() && goal == StateTable::kMissing; ++k) {
            const uint32_t at = mBuckets[f][k];
            const Node node = mNodes[at];
            if (mClosed[at] || node.moves + node.blockers != f) continue;  // met again at fewer moves
            mClosed[at] = true;
            ++mStats.expanded;
            const uint8_t moves = node.moves + 1;
            board.ForEachMove(node.state, [&](State next, int piece, int offset, CellMask occ) {
                ++mStats.generated;
                const uint32_t index = static_cast<uint32_t>(mNodes.size());
                const uint32_t seen = mSeen.FindOrInsert(next, index);
                if (seen != StateTable::kMissing) {
                    Node& old = mNodes[seen];
                    if (mClosed[seen] || old.moves <= moves) return false;
                    old.moves = moves;
                    old.parent = at;
                    old.piece = static_cast<uint8_t>(piece);
                    old.offset = static_cast<uint8_t>(offset);
                    push(seen, moves + old.blockers);
                    return false;
                }
                const int blockers = board.LowerBound(next, occ);
                mNodes.push_back({next, at, static_cast<uint8_t>(piece), static_cast<uint8_t>(offset), moves,
                                  static_cast<uint8_t>(blockers)});
                mClosed.push_back(false);
                if (blockers == 0) {
                    goal = index;
                    return true;
                }
                push(index, moves + blockers);
                return false;
            });
        }
    }
    return PathTo(board, goal);
}

std::optional<Solution> Solver::SolveBreadthFirst(const Board& board, State from) {
    std::optional<Solution> answer;
    if (Trivial(board, from, answer)) return answer;
    Start(from, 0);
    // Goal tested when a position is first generated: breadth-first order makes that optimal.
    uint32_t goal = StateTable::kMissing;
    for (size_t head = 0; head < mNodes.size() && goal == StateTable::kMissing; ++head) {
        ++mStats.expanded;
        const uint32_t parent = static_cast<uint32_t>(head);
        board.ForEachMove(mNodes[head].state, [&](State next, int piece, int offset) {
            ++mStats.generated;
            const uint32_t index = static_cast<uint32_t>(mNodes.size());
            if (mSeen.FindOrInsert(next, index) != StateTable::kMissing) return false;
            mNodes.push_back({next, parent, static_cast<uint8_t>(piece), static_cast<uint8_t>(offset), 0, 0});
            if (!board.IsHorizontal(piece) || !board.IsPassed(next)) return false;
            goal = index;
            return true;
        });
    }
    return PathTo(board, goal);
}

}  // namespace ChallengeUnblockPuzzleEscape
