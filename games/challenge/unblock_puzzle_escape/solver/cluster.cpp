// Forward sweep over a cluster, then a multi-source backward sweep from its passed positions.
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"

#include <algorithm>

namespace ChallengeUnblockPuzzleEscape {

bool Cluster::Explore(const Board& board, State from, size_t maxStates) {
    mIndex.Clear();
    mStates.clear();
    mEdgeStart.clear();
    mEdges.clear();
    mDistance.clear();
    mMaxDistance = kUnsolvable;
    mKey = from;

    mStates.push_back(from);
    mIndex.FindOrInsert(from, 0);
    bool tooBig = false;
    for (size_t head = 0; head < mStates.size() && !tooBig; ++head) {
        mEdgeStart.push_back(static_cast<uint32_t>(mEdges.size()));
        board.ForEachMove(mStates[head], [&](State next, int, int) {
            const uint32_t fresh = static_cast<uint32_t>(mStates.size());
            const uint32_t known = mIndex.FindOrInsert(next, fresh);
            if (known == StateTable::kMissing) {
                if (mStates.size() >= maxStates) return tooBig = true;
                mStates.push_back(next);
                mKey = std::min(mKey, next);
            }
            mEdges.push_back(known == StateTable::kMissing ? fresh : known);
            return false;
        });
    }
    if (tooBig) {
        mStates.clear();
        mEdgeStart.clear();
        mEdges.clear();
        return false;
    }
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

std::string ClusterName(const Board& board, const Cluster& cluster) {
    return board.ToBoardString(cluster.Key());
}

}  // namespace ChallengeUnblockPuzzleEscape
