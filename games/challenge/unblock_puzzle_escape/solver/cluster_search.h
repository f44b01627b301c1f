// Hill climbing over boards toward harder clusters, harvesting every distinct cluster it passes.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/solver/board.h"
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"

namespace ChallengeUnblockPuzzleEscape {

// What the level table needs to know about a cluster without keeping it: its name, one position of
// it, and which distances occur with the bee in each starting row.
struct ClusterSummary {
    std::string name;
    std::vector<PiecePlace> pieces;  // the position the climb stood on, bee included
    // Bit d of distances[r]: some position with the bee's first cell in row r needs d clearing slides.
    std::array<uint64_t, 4> distances{};
    int maxDistance = 0;
    uint32_t size = 0;
    int climb = 0;  // which climb met it: clusters of one climb tend to look alike

    bool Offers(int clearing, int beeRow) const { return (distances[beeRow] >> clearing & 1) != 0; }
};

struct ClimbOptions {
    int minPieces = 6;
    int maxPieces = 16;
    int evaluations = 400;  // clusters explored by one climb
    int patience = 120;     // evaluations without a harder cluster before the climb gives up
    // Larger clusters are skipped: slow to explore, and the hardest ones are far smaller.
    size_t maxClusterSize = 60000;
    // Hard clusters are rare, so those met on a step the climb turns down are kept as well.
    int keepRejectedFrom = 24;
    // Recall the outcome of a cluster met before instead of exploring it again: the same climb, only
    // quicker (climbs keep returning to boards they tried).
    bool remember = true;
    // When set, the climb gives up at its next step and returns what it has met so far: for climbs
    // run ahead that turn out not to be needed.
    const std::atomic<bool>* stop = nullptr;
};

// One climb from a random board: mutate the hardest position of the current cluster (add, remove or
// move a block) and step there when its cluster is no easier. Returns each distinct solvable
// cluster stepped on, and each hard one turned down, in the order met. Deterministic for a seed.
std::vector<ClusterSummary> Climb(uint64_t seed, const ClimbOptions& options);

// Summarises the cluster of `pieces` (nothing when the board is invalid, too big or unsolvable).
bool Summarise(const std::vector<PiecePlace>& pieces, Cluster& cluster, size_t maxClusterSize,
               ClusterSummary& summary);

// What one climb has learnt of the clusters it explored. An outcome (too big, unsolvable, or the
// summary) belongs to the cluster, so a board whose start lies in a cluster met before needs no new
// exploration; only its hardest position depends on the start, through the order positions are met.
class ClimbMemory {
  public:
    // Summarise for one climb: the same result, except that a cluster met before whose longest
    // distance is below `easierThan` gives false at once. A climb turns such a board down, and kept
    // its cluster the first time if it was worth keeping.
    bool Summarise(const std::vector<PiecePlace>& pieces, Cluster& cluster, size_t maxClusterSize,
                   int easierThan, ClusterSummary& summary);
    // Forgets every cluster, for the next climb; keeps the memory.
    void Forget();

  private:
    struct Outcome {
        bool solvable = false;
        ClusterSummary summary;                            // pieces as met from the first start
        std::vector<std::pair<State, State>> hardestFrom;  // start -> hardest position met first from it
        std::vector<State> hardest;                        // the positions furthest from a pass, sorted
        std::vector<State> positions;                      // every position met
        bool sorted = false;
    };
    std::map<std::string, std::vector<uint32_t>> mLayouts;  // layout -> the outcomes of its boards
    std::vector<Outcome> mOutcomes;                         // the first mUsed belong to this climb
    size_t mUsed = 0;
    std::vector<State> mSpare;  // for sorting
};

// Climbs one after another on one thread, reusing their working memory.
class Climber {
  public:
    // The same as the free Climb above.
    std::vector<ClusterSummary> Climb(uint64_t seed, const ClimbOptions& options);

  private:
    Cluster mCluster;
    ClimbMemory mMemory;
};

}  // namespace ChallengeUnblockPuzzleEscape
