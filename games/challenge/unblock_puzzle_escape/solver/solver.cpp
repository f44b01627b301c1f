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

namespace {

constexpr uint8_t kNoPiece = UINT8_MAX;

int SkipOf(uint8_t piece) {
    return piece == kNoPiece ? Board::kNoPiece : piece;
}

}  // namespace

void Solver::Start(const Board& board, State from) {
    mSeen.Clear();
    mNodes.clear();
    const CellMask occupancy = board.Occupancy(from);
    const StateKey key = board.KeyOf(from);
    mNodes.push_back({from, occupancy, key, 0, kNoPiece, 0, 0,
                      static_cast<uint8_t>(board.LowerBound(from, occupancy)), false});
    mSeen.FindOrInsert(key, 0);
}

std::optional<Solution> Solver::PathTo(const Board& board, uint32_t goal) {
    size_t buckets = 0;
    for (const auto& b : mBuckets) buckets += b.capacity() * sizeof(uint32_t);
    mStats.memoryBytes = mSeen.MemoryBytes() + mNodes.capacity() * sizeof(Node) + buckets;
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

[[gnu::flatten]] std::optional<Solution> Solver::Solve(const Board& board, State from) {
    std::optional<Solution> answer;
    if (Trivial(board, from, answer)) return answer;
    Start(board, from);
    for (auto& b : mBuckets) b.clear();
    auto push = [&](uint32_t node, size_t bound) {
        if (bound >= mBuckets.size()) mBuckets.resize(bound + 1);
        mBuckets[bound].push_back(node);
    };
    push(0, mNodes[0].blockers);

    // The bound never drops by more than the one slide made, so nodes leave the buckets in the order of
    // their best totals, each with its fewest moves. A position is passed exactly when its bound is 0; a
    // passed child of a node in bucket f costs at most f moves, and any cheaper goal would have come from
    // an earlier bucket. So the first passed position generated is an optimal one. Within a bucket the
    // newest node goes first: that follows one line down to a pass instead of widening the whole layer.
    uint32_t goal = StateTable::kMissing;
    for (size_t f = 0; f < mBuckets.size() && goal == StateTable::kMissing; ++f) {
        while (!mBuckets[f].empty() && goal == StateTable::kMissing) {
            const uint32_t at = mBuckets[f].back();
            mBuckets[f].pop_back();
            Node& node = mNodes[at];
            if (node.closed || node.moves + node.blockers != f) continue;  // met again at fewer moves
            node.closed = true;
            ++mStats.expanded;
            const Node here = node;  // mNodes may grow below
            const uint8_t moves = here.moves + 1;
            board.ForEachMove(here.state, here.occupancy, SkipOf(here.piece),
                              [&](State next, int piece, int offset, CellMask occupancy) {
                                  ++mStats.generated;
                                  const StateKey key = board.KeyAfter(
                                      here.key, piece, board.Offset(here.state, piece), offset);
                                  const uint32_t index = static_cast<uint32_t>(mNodes.size());
                                  const uint32_t seen = mSeen.FindOrInsert(key, index);
                                  if (seen != StateTable::kMissing) {
                                      Node& old = mNodes[seen];
                                      if (old.closed || old.moves <= moves) return false;
                                      old.moves = moves;
                                      old.parent = at;
                                      old.piece = static_cast<uint8_t>(piece);
                                      old.offset = static_cast<uint8_t>(offset);
                                      push(seen, moves + old.blockers);
                                      return false;
                                  }
                                  const int blockers = board.LowerBound(next, occupancy);
                                  mNodes.push_back({next, occupancy, key, at, static_cast<uint8_t>(piece),
                                                    static_cast<uint8_t>(offset), moves,
                                                    static_cast<uint8_t>(blockers), false});
                                  if (blockers == 0) {
                                      goal = index;
                                      return true;
                                  }
                                  if (index == StateTable::kMaxIndex) return true;  // out of room
                                  push(index, moves + blockers);
                                  return false;
                              });
        }
    }
    return PathTo(board, goal);
}

[[gnu::flatten]] std::optional<Solution> Solver::SolveBreadthFirst(const Board& board, State from) {
    std::optional<Solution> answer;
    if (Trivial(board, from, answer)) return answer;
    Start(board, from);
    // Goal tested when a position is first generated: breadth-first order makes that optimal.
    uint32_t goal = StateTable::kMissing;
    bool full = false;
    for (size_t head = 0; head < mNodes.size() && goal == StateTable::kMissing && !full; ++head) {
        ++mStats.expanded;
        const uint32_t parent = static_cast<uint32_t>(head);
        const Node here = mNodes[head];
        board.ForEachMove(here.state, here.occupancy, SkipOf(here.piece),
                          [&](State next, int piece, int offset, CellMask occupancy) {
                              ++mStats.generated;
                              const StateKey key =
                                  board.KeyAfter(here.key, piece, board.Offset(here.state, piece), offset);
                              const uint32_t index = static_cast<uint32_t>(mNodes.size());
                              if (mSeen.FindOrInsert(key, index) != StateTable::kMissing) return false;
                              mNodes.push_back({next, occupancy, key, parent, static_cast<uint8_t>(piece),
                                                static_cast<uint8_t>(offset), 0, 0, false});
                              if (board.IsHorizontal(piece) && board.IsPassed(next)) {
                                  goal = index;
                                  return true;
                              }
                              return full = index == StateTable::kMaxIndex;  // out of room
                          });
    }
    return PathTo(board, goal);
}

}  // namespace ChallengeUnblockPuzzleEscape
