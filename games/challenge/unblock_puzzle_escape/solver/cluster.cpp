// Forward sweep over a cluster, then a multi-source backward sweep from its passed positions.
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"

#include <algorithm>
#include <array>

namespace ChallengeUnblockPuzzleEscape {

namespace {

// The index is made for clusters up to this size at once: the generator's limits lie below it.
constexpr size_t kSizedFor = size_t{1} << 16;

}  // namespace

[[gnu::flatten]] bool Cluster::Explore(const Board& board, State from, size_t maxStates) {
    maxStates = std::min<size_t>(maxStates, size_t{ClusterIndex::kMaxIndex} + 1);
    mIndex.Reset(std::min(maxStates, kSizedFor));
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

    mStates.push_back(from);
    mReached.push_back({board.Occupancy(from), board.KeyOf(from)});
    mIndex.FindOrInsert(mReached[0].key, 0);
    // One position's slides: at most four places for each piece.
    struct Slide {
        State next;
        CellMask occupancy;
        StateKey key;
    };
    std::array<Slide, 4 * Board::kMaxPieces> slides;
    bool tooBig = false;
    for (size_t head = 0; head < mStates.size() && !tooBig; ++head) {
        mEdgeStart.push_back(static_cast<uint32_t>(mEdges.size()));
        const State state = mStates[head];
        const Found here = mReached[head];
        size_t count = 0;
        board.ForEachMove(state, here.occupancy, Board::kNoPiece,
                          [&](State next, int piece, int offset, CellMask occupancy) {
                              const StateKey key =
                                  board.KeyAfter(here.key, piece, board.Offset(state, piece), offset);
                              mIndex.Prefetch(key);
                              slides[count++] = {next, occupancy, key};
                              return false;
                          });
        for (size_t k = 0; k < count; ++k) {
            const Slide& slide = slides[k];
            const uint32_t fresh = static_cast<uint32_t>(mStates.size());
            const uint32_t known = mIndex.FindOrInsert(slide.key, fresh);
            if (known == ClusterIndex::kMissing) {
                if (mStates.size() >= maxStates) {
                    tooBig = true;
                    break;
                }
                mStates.push_back(slide.next);
                mReached.push_back({slide.occupancy, slide.key});
                mKey = std::min(mKey, slide.next);
            }
            mEdges.push_back(known == ClusterIndex::kMissing ? fresh : known);
        }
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
