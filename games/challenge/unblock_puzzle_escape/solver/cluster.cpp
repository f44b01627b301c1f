// Forward sweep over a cluster, then a multi-source backward sweep from its passed positions.
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"

#include <algorithm>
#include <array>

namespace ChallengeUnblockPuzzleEscape {

namespace {

// The index is made for clusters up to this size at once: the generator's limits lie below it.
constexpr size_t kSizedFor = size_t{1} << 16;

}  // namespace

template <class Stop>
[[gnu::always_inline]] inline bool Cluster::Sweep(const Board& board, State from, size_t maxStates,
                                                  Stop&& stop) {
    maxStates = std::min<size_t>(maxStates, size_t{ClusterIndex::kMaxIndex} + 1);
    mIndex.Reset(std::min(maxStates, kSizedFor));
    mStates.clear();
    mReached.clear();
    mLinks.clear();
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
    mLinks.push_back({0, 0, 0, Board::kNoPiece});
    mIndex.FindOrInsert(mReached[0].key, 0);
    if (stop(from)) return false;
    // One position's slides, at most four places for each piece, and where each piece's run begins.
    struct Slide {
        State next;
        CellMask occupancy;
        StateKey key;
        uint32_t slot;
        uint8_t runBegin;
        uint8_t runCount;
        int8_t piece;
    };
    std::array<Slide, 4 * Board::kMaxPieces> slides;
    bool tooBig = false;
    for (size_t head = 0; head < mStates.size() && !tooBig; ++head) {
        const uint32_t edgeBase = static_cast<uint32_t>(mEdges.size());
        mEdgeStart.push_back(edgeBase);
        const State state = mStates[head];
        const Found here = mReached[head];
        size_t count = 0;
        // The piece that brought the sweep here can only go back or to places met beside this one.
        board.ForEachMove(
            state, here.occupancy, mLinks[head].piece,
            [&](State next, int piece, int offset, CellMask occupancy) {
                const StateKey key = board.KeyAfter(here.key, piece, board.Offset(state, piece), offset);
                const uint8_t runBegin = count > 0 && slides[count - 1].piece == piece
                                             ? slides[count - 1].runBegin
                                             : static_cast<uint8_t>(count);
                slides[count++] = {next, occupancy, key, 0, runBegin, 0, static_cast<int8_t>(piece)};
                return false;
            });
        mIndex.Reserve(count);
        for (size_t k = count; k-- > 0;) {
            Slide& slide = slides[k];
            slide.runCount = k + 1 < count && slides[k + 1].runBegin == slide.runBegin
                                 ? slides[k + 1].runCount
                                 : static_cast<uint8_t>(k + 1 - slide.runBegin);
            slide.slot = mIndex.SlotOf(slide.key);
            mIndex.PrefetchSlot(slide.slot);
        }
        for (size_t k = 0; k < count; ++k) {
            const Slide& slide = slides[k];
            const uint32_t fresh = static_cast<uint32_t>(mStates.size());
            const uint32_t known = mIndex.FindOrInsertAt(slide.slot, slide.key, fresh);
            if (known == ClusterIndex::kMissing) {
                if (mStates.size() >= maxStates) {
                    tooBig = true;
                    break;
                }
                mStates.push_back(slide.next);
                mReached.push_back({slide.occupancy, slide.key});
                mLinks.push_back(
                    {static_cast<uint32_t>(head), edgeBase + slide.runBegin, slide.runCount, slide.piece});
                mKey = std::min(mKey, slide.next);
                if (stop(slide.next)) return false;
            }
            mEdges.push_back(known == ClusterIndex::kMissing ? fresh : known);
        }
    }
    if (tooBig) return false;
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
    auto reach = [&](uint32_t to, int8_t distance) {
        if (mDistance[to] != kUnsolvable) return;
        mDistance[to] = distance;
        mQueue.push_back(to);
    };
    for (size_t head = 0; head < mQueue.size(); ++head) {
        const uint32_t at = mQueue[head];
        const int8_t next = static_cast<int8_t>(mDistance[at] + 1);
        for (uint32_t e = mEdgeStart[at]; e < mEdgeStart[at + 1]; ++e) reach(mEdges[e], next);
        if (at != 0) {
            const Link& link = mLinks[at];
            reach(link.parent, next);
            for (uint32_t e = link.lineBegin; e < link.lineBegin + link.lineCount; ++e)
                reach(mEdges[e], next);
        }
        mMaxDistance = mDistance[at];
    }
    return true;
}

[[gnu::flatten]] size_t Cluster::FirstOf(const Board& board, State from, const std::vector<State>& sorted) {
    Sweep(board, from, SIZE_MAX,
          [&](State state) { return std::binary_search(sorted.begin(), sorted.end(), state); });
    return mStates.size() - 1;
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
