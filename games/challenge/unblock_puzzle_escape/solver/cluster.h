// A whole cluster (every position reachable from one) with each position's distance to a pass.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/solver/board.h"
#include "games/challenge/unblock_puzzle_escape/solver/state_table.h"

namespace ChallengeUnblockPuzzleEscape {

// Slides can always be undone, so the positions reachable from one another form clusters. One forward
// sweep lists the cluster and its slides; one backward sweep from every passed position then gives
// the optimal number of clearing slides of every position at once.
class Cluster {
  public:
    static constexpr int kUnsolvable = -1;

    // Returns false (and leaves the cluster empty) when it holds more than `maxStates` positions.
    bool Explore(const Board& board, State from, size_t maxStates = SIZE_MAX);

    // Sweeps the cluster of `from` in the order Explore meets its positions, only until it meets one of
    // `sorted`, and returns the index of that one (Reached() - 1; all of them when none is met). No
    // distances: a caller who knows them already learns which of some positions comes first.
    size_t FirstOf(const Board& board, State from, const std::vector<State>& sorted);

    size_t Size() const { return mComplete ? mStates.size() : 0; }
    // The positions the last exploration met, in the order met: the whole cluster, or the first
    // `maxStates` of it when it gave up. All of them lie in the one cluster either way.
    size_t Reached() const { return mStates.size(); }
    State StateAt(size_t i) const { return mStates[i]; }  // i < Reached()
    // Clearing slides from position i, or kUnsolvable when no passed position is reachable.
    int DistanceAt(size_t i) const { return mDistance[i]; }
    // Index of a position of this cluster, or StateTable::kMissing.
    uint32_t IndexOf(State state) const;
    int MaxDistance() const { return mMaxDistance; }
    // The smallest packed state: the same for every position of the cluster, so it names the cluster.
    State Key() const { return mKey; }
    // Number of slides out of position i.
    size_t Degree(size_t i) const { return mEdgeStart[i + 1] - mEdgeStart[i]; }
    uint64_t SlidesLookedAt() const { return mEdges.size(); }

  private:
    // The forward sweep: lists the positions in the order met, with their slides, until more than
    // `maxStates` or until stop(position) holds for one met. Returns whether it listed them all.
    template <class Stop>
    bool Sweep(const Board& board, State from, size_t maxStates, Stop&& stop);

    StateTable mIndex;
    std::array<StateKey, Board::kMaxPieces> mRadix{};  // the explored board's, to key IndexOf
    int mPieces = 0;
    std::vector<State> mStates;
    // What the forward sweep needs of each position besides its state; dropped after the sweep.
    struct Found {
        CellMask occupancy;
        StateKey key;
    };
    std::vector<Found> mReached;
    std::vector<uint32_t> mEdgeStart;
    std::vector<uint32_t> mEdges;
    std::vector<int8_t> mDistance;
    std::vector<uint32_t> mQueue;
    int mMaxDistance = kUnsolvable;
    State mKey = 0;
    bool mComplete = false;
};

// The cluster's name for level tables: its smallest position as a board string, which also carries
// the piece shapes, so clusters of different piece sets never share a name.
std::string ClusterName(const Board& board, const Cluster& cluster);

}  // namespace ChallengeUnblockPuzzleEscape
