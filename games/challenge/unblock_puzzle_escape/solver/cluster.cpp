// Forward sweep over a cluster, then a multi-source backward sweep from its passed positions.
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"

#include <algorithm>

namespace ChallengeUnblockPuzzleEscape {

[[gnu::flatten]] bool Cluster::Explore(const Board& board, State from, size_t maxStates) {
    mIndex.Clear();
    mStates.clear();
    mReached.clear();
    mEdgeStart.clear();
    mEdges.clear();
    mDistance.clear();
    mMaxDistance = kUnsolvable;
    mComplete = false;
    mKey = from;
    mRadix = board.Radices();
    mPieces = board.Count();
    maxStates = std::min<size_t>(maxStates, size_t{StateTable::kMaxIndex} + 1);

    mStates.push_back(from);
    mReached.push_back({board.Occupancy(from), board.KeyOf(from)});
    mIndex.FindOrInsert(mReached[0].key, 0);
    bool tooBig = false;
    for (size_t head = 0; head < mStates.size() && !tooBig; ++head) {
        mEdgeStart.push_back(static_cast<uint32_t>(mEdges.size()));
        const State state = mStates[head];
        const Found here = mReached[head];
        board.ForEachMove(state, here.occupancy, Board::kNoPiece,
                          [&](State next, int piece, int offset, CellMask occupancy) {
                              const StateKey key =
                                  board.KeyAfter(here.key, piece, board.Offset(state, piece), offset);
                              const uint32_t fresh = static_cast<uint32_t>(mStates.size());
                              const uint32_t known = mIndex.FindOrInsert(key, fresh);
                              if (known == StateTable::kMissing) {
                                  if (mStates.size() >= maxStates) return tooBig = true;
                                  mStates.push_back(next);
                                  mReached.push_back({occupancy, key});
                                  mKey = std::min(mKey, next);
                              }
                              mEdges.push_back(known == StateTable::kMissing ? fresh : known);
                              return false;
                          });
    }
    if (tooBig) return false;
    mComplete = true;
    mEdgeStart.push_back(static_cast<uint32_t>(mEdges.size()));

    mDistance.assign(mStates.size(), static_cast<int8_t>(kUnsolvable));
    mQueue.clear();
    for (size_t i = 0; i < mStates.size(); ++i) {
        if (board.IsPassed(mStates[i])) {
            mDistance[i] = 0;
            mQueue.push_back(static_cast<uint32_t>(i));
        }
    }
    for (size_t head = 0; head < mQueue.size(); ++head) {
        const uint32_t at = mQueue[head];
        const int8_t next = static_cast<int8_t>(mDistance[at] + 1);
        for (uint32_t e = mEdgeStart[at]; e < mEdgeStart[at + 1]; ++e) {
            const uint32_t to = mEdges[e];
            if (mDistance[to] != kUnsolvable) continue;
            mDistance[to] = next;
            mQueue.push_back(to);
        }
        mMaxDistance = mDistance[at];
    }
    return true;
}

uint32_t Cluster::IndexOf(State state) const {
    StateKey key = 0;
    for (int i = 0; i < mPieces; ++i) key += ((state >> (3 * i)) & 7) * mRadix[i];
    return mIndex.Find(key);
}

std::string ClusterName(const Board& board, const Cluster& cluster) {
    return board.ToBoardString(cluster.Key());
}

}  // namespace ChallengeUnblockPuzzleEscape
