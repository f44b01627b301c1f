// Forward sweep over a cluster, then a multi-source backward sweep from its passed positions.
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"

#include <algorithm>

namespace ChallengeUnblockPuzzleEscape {

namespace {

// Sweeps limited to this many positions size the index for the limit at once: the generator's are.
constexpr size_t kSizedFor = size_t{1} << 16;
constexpr size_t kFirstGuess = 1024;

}  // namespace

// Breadth-first: mStates is both the result and the queue, so a position's index is its place in
// the order met. Explore and FirstOf share this loop, which is why both meet positions in the same
// order.
template <class Stop>
[[gnu::always_inline]] inline bool Cluster::Sweep(const Board& board, State from, size_t maxStates,
                                                  Stop&& stop) {
    // Indices run from 0 to kMaxIndex, which also bounds a caller's SIZE_MAX.
    maxStates = std::min<size_t>(maxStates, size_t{StateTable::kMaxIndex} + 1);
    // A sweep with a limit gets room for all it may meet: growing on the way costs more than clearing
    // a table larger than a small cluster needs. Without one, the last sweep's size is the guess.
    mIndex.ClearFor(maxStates <= kSizedFor ? maxStates : std::max(mStates.size(), kFirstGuess));
    // Cleared only after the index is sized, since the sizing reads the last sweep's count.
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
    if (stop(from)) return false;
    bool stopped = false;
    bool tooBig = false;
    for (size_t head = 0; head < mStates.size() && !tooBig && !stopped; ++head) {
        // Slides of position i fill mEdges from mEdgeStart[i] up to mEdgeStart[i + 1]. With 3
        // slides from position 0 and 2 from position 1, the starts are 0, 3, 5.
        mEdgeStart.push_back(static_cast<uint32_t>(mEdges.size()));
        // Copied, not referenced: the push_backs below can reallocate both vectors.
        const State state = mStates[head];
        const Found here = mReached[head];
        board.ForEachMove(state, here.occupancy, Board::kNoPiece,
                          [&](State next, int piece, int offset, CellMask occupancy) {
                              const StateKey key =
                                  board.KeyAfter(here.key, piece, board.Offset(state, piece), offset);
                              const uint32_t fresh = static_cast<uint32_t>(mStates.size());
                              const uint32_t known = mIndex.FindOrInsert(key, fresh);
                              if (known == StateTable::kMissing) {
                                  // With a limit of 1000, the 1001st distinct position ends the
                                  // sweep and is not listed.
                                  if (mStates.size() >= maxStates) return tooBig = true;
                                  mStates.push_back(next);
                                  mReached.push_back({occupancy, key});
                                  mKey = std::min(mKey, next);
                                  // Tested after listing, so the match is the last entry, where
                                  // FirstOf looks for it.
                                  if (stop(next)) return stopped = true;
                              }
                              mEdges.push_back(known == StateTable::kMissing ? fresh : known);
                              return false;
                          });
    }
    if (tooBig || stopped) return false;
    // Closes the last position's range, so that i + 1 is valid for it too.
    mEdgeStart.push_back(static_cast<uint32_t>(mEdges.size()));
    return true;
}

[[gnu::flatten]] bool Cluster::Explore(const Board& board, State from, size_t maxStates) {
    if (!Sweep(board, from, maxStates, [](State) { return false; })) return false;
    mComplete = true;

    mDistance.assign(mStates.size(), static_cast<int8_t>(kUnsolvable));
    mQueue.clear();
    for (size_t i = 0; i < mStates.size(); ++i) {
        if (board.IsPassed(mStates[i])) {
            mDistance[i] = 0;
            mQueue.push_back(static_cast<uint32_t>(i));
        }
    }
    // Follows the forward slides: as each can be undone, a neighbour reached from here can also
    // slide back here.
    for (size_t head = 0; head < mQueue.size(); ++head) {
        const uint32_t at = mQueue[head];
        const int8_t next = static_cast<int8_t>(mDistance[at] + 1);
        for (uint32_t e = mEdgeStart[at]; e < mEdgeStart[at + 1]; ++e) {
            const uint32_t to = mEdges[e];
            if (mDistance[to] != kUnsolvable) continue;
            mDistance[to] = next;
            mQueue.push_back(to);
        }
        // Positions leave the queue in order of distance, so the last one sets the maximum. With
        // no passed position it stays kUnsolvable.
        mMaxDistance = mDistance[at];
    }
    return true;
}

[[gnu::flatten]] size_t Cluster::FirstOf(const Board& board, State from, const std::vector<State>& sorted) {
    // Needs `sorted` ascending. Leaves mComplete false and mDistance empty, so Size() is 0 and
    // DistanceAt must not be called afterwards.
    Sweep(board, from, SIZE_MAX,
          [&](State state) { return std::binary_search(sorted.begin(), sorted.end(), state); });
    return mStates.size() - 1;
}

uint32_t Cluster::IndexOf(State state) const {
    StateKey key = 0;
    // Each piece's offset takes 3 bits: state 0b010001 gives 1 * mRadix[0] + 2 * mRadix[1].
    for (int i = 0; i < mPieces; ++i) key += ((state >> (3 * i)) & 7) * mRadix[i];
    return mIndex.Find(key);
}

// Needs a completed Explore on the same board: after a sweep cut short, Key() is only the smallest
// position met.
std::string ClusterName(const Board& board, const Cluster& cluster) {
    return board.ToBoardString(cluster.Key());
}

}  // namespace ChallengeUnblockPuzzleEscape
