// The climb: random boards, small mutations, keep what is no easier.
#include "games/challenge/unblock_puzzle_escape/solver/cluster_search.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ChallengeUnblockPuzzleEscape {

namespace {

constexpr CellMask kOffBoard = ~CellMask{0};

CellMask CellsOf(const PiecePlace& p) {
    CellMask mask = 0;
    for (int k = 0; k < p.length; ++k) {
        const int x = p.horizontal ? p.x + k : p.x;
        const int y = p.horizontal ? p.y : p.y + k;
        if (x >= Board::kSide || y >= Board::kSide) return kOffBoard;
        mask |= CellMask{1} << (y * Board::kSide + x);
    }
    return mask;
}

int BeeOf(const std::vector<PiecePlace>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].bee) return static_cast<int>(i);
    }
    return -1;
}

// Whether `p` can join the board: on free cells, and not a vertical block under the bee in its column
// (it could never leave, and the bee could never fly out).
bool Fits(const std::vector<PiecePlace>& pieces, const PiecePlace& p) {
    const CellMask mask = CellsOf(p);
    if (mask == kOffBoard) return false;
    const PiecePlace& bee = pieces[BeeOf(pieces)];
    if (!p.horizontal && p.x == bee.x && p.y > bee.y) return false;
    for (const PiecePlace& q : pieces) {
        if (CellsOf(q) & mask) return false;
    }
    return true;
}

PiecePlace RandomPiece(std::mt19937_64& rng) {
    PiecePlace p;
    p.horizontal = rng() % 2 == 0;
    p.length = rng() % 10 < 7 ? 2 : 3;
    const int line = static_cast<int>(rng() % Board::kSide);
    const int offset = static_cast<int>(rng() % (Board::kSide + 1 - p.length));
    p.x = p.horizontal ? offset : line;
    p.y = p.horizontal ? line : offset;
    return p;
}

bool AddRandomPiece(std::vector<PiecePlace>& pieces, std::mt19937_64& rng) {
    for (int tries = 0; tries < 20; ++tries) {
        const PiecePlace p = RandomPiece(rng);
        if (Fits(pieces, p)) {
            pieces.push_back(p);
            return true;
        }
    }
    return false;
}

bool RemoveRandomPiece(std::vector<PiecePlace>& pieces, std::mt19937_64& rng) {
    const size_t k = rng() % pieces.size();
    if (pieces[k].bee) return false;
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(k));
    return true;
}

std::vector<PiecePlace> PlacesOf(const Board& board, State state) {
    std::vector<PiecePlace> places;
    for (int e = 0; e < board.Count(); ++e) places.push_back(board.Place(state, e));
    return places;
}

// Sorts packed states a byte at a time from the lowest: a few passes over the list, where a
// comparison sort took an eighth of a climb's time.
void SortStates(std::vector<State>& states, std::vector<State>& spare) {
    State any = 0;
    for (const State s : states) any |= s;
    spare.resize(states.size());
    for (int shift = 0; shift < 64 && (any >> shift) != 0; shift += 8) {
        std::array<uint32_t, 257> start{};
        for (const State s : states) ++start[((s >> shift) & 255) + 1];
        for (int b = 0; b < 256; ++b) start[b + 1] += start[b];
        for (const State s : states) spare[start[(s >> shift) & 255]++] = s;
        states.swap(spare);
    }
}

// Summarises the cluster of `board`'s start and returns the index of its hardest position, the first
// met of those furthest from a pass, ties broken by the order met so the result is reproducible; -1
// when the cluster is too big or unsolvable.
int64_t SummariseBoard(const Board& board, Cluster& cluster, size_t maxClusterSize, ClusterSummary& summary,
                       std::vector<State>* hardestSet = nullptr) {
    if (!cluster.Explore(board, board.Start(), maxClusterSize)) return -1;
    if (cluster.MaxDistance() < 0) return -1;
    summary = {};
    summary.name = ClusterName(board, cluster);
    summary.maxDistance = cluster.MaxDistance();
    summary.size = static_cast<uint32_t>(cluster.Size());
    const int bee = board.BeeExternal();
    size_t hardest = 0;
    for (size_t i = 0; i < cluster.Size(); ++i) {
        const int d = cluster.DistanceAt(i);
        if (d < 0) continue;
        const int row = board.Place(cluster.StateAt(i), bee).y;
        if (row < 4) summary.distances[row] |= uint64_t{1} << d;
        if (d > cluster.DistanceAt(hardest)) hardest = i;
    }
    summary.pieces = PlacesOf(board, cluster.StateAt(hardest));
    if (hardestSet) {
        hardestSet->clear();
        for (size_t i = hardest; i < cluster.Size(); ++i) {
            if (cluster.DistanceAt(i) == summary.maxDistance) hardestSet->push_back(cluster.StateAt(i));
        }
        std::sort(hardestSet->begin(), hardestSet->end());
    }
    return static_cast<int64_t>(hardest);
}

}  // namespace

bool Summarise(const std::vector<PiecePlace>& pieces, Cluster& cluster, size_t maxClusterSize,
               ClusterSummary& summary) {
    const std::optional<Board> board = Board::Create(pieces);
    if (!board || board->EscapeBarred(board->Start())) return false;
    return SummariseBoard(*board, cluster, maxClusterSize, summary) >= 0;
}

void ClimbMemory::Forget() {
    mUsed = 0;
    mLayouts.clear();
}

bool ClimbMemory::Summarise(const std::vector<PiecePlace>& pieces, Cluster& cluster, size_t maxClusterSize,
                            int easierThan, ClusterSummary& summary) {
    const std::optional<Board> board = Board::Create(pieces);
    if (!board || board->EscapeBarred(board->Start())) return false;
    const State start = board->Start();
    std::vector<uint32_t>& ofLayout = mLayouts[board->Layout()];
    for (const uint32_t id : ofLayout) {
        Outcome& outcome = mOutcomes[id];
        if (!outcome.sorted) {
            SortStates(outcome.positions, mSpare);
            outcome.sorted = true;
        }
        if (!std::binary_search(outcome.positions.begin(), outcome.positions.end(), start)) continue;
        if (!outcome.solvable || outcome.summary.maxDistance < easierThan) return false;
        for (const auto& [from, hardest] : outcome.hardestFrom) {
            if (from != start) continue;
            summary = outcome.summary;
            summary.pieces = PlacesOf(*board, hardest);
            return true;
        }
        // Met from another start: which of its hardest positions comes first depends on the order met.
        const State hardest = cluster.StateAt(cluster.FirstOf(*board, start, outcome.hardest));
        outcome.hardestFrom.push_back({start, hardest});
        summary = outcome.summary;
        summary.pieces = PlacesOf(*board, hardest);
        return true;
    }

    ofLayout.push_back(static_cast<uint32_t>(mUsed));
    if (mUsed == mOutcomes.size()) mOutcomes.emplace_back();
    Outcome& outcome = mOutcomes[mUsed++];
    outcome.hardestFrom.clear();
    const int64_t hardest =
        SummariseBoard(*board, cluster, maxClusterSize, outcome.summary, &outcome.hardest);
    outcome.solvable = hardest >= 0;
    // Every position met, also of a cluster explored only up to the limit: all of them lie in it.
    // Sorted, they take a word each; sorted only when a later board of the layout asks, as many never do.
    outcome.positions.resize(cluster.Reached());
    for (size_t i = 0; i < cluster.Reached(); ++i) outcome.positions[i] = cluster.StateAt(i);
    outcome.sorted = false;
    if (!outcome.solvable) {
        outcome.summary = {};
        return false;
    }
    outcome.hardestFrom.push_back({start, cluster.StateAt(static_cast<size_t>(hardest))});
    summary = outcome.summary;
    return true;
}

std::vector<ClusterSummary> Climb(uint64_t seed, const ClimbOptions& options) {
    Climber climber;
    return climber.Climb(seed, options);
}

std::vector<ClusterSummary> Climber::Climb(uint64_t seed, const ClimbOptions& options) {
    std::mt19937_64 rng(seed);
    Cluster& cluster = mCluster;
    ClimbMemory& memory = mMemory;
    memory.Forget();
    auto summarise = [&](const std::vector<PiecePlace>& pieces, int easierThan, ClusterSummary& summary) {
        return options.remember
                   ? memory.Summarise(pieces, cluster, options.maxClusterSize, easierThan, summary)
                   : Summarise(pieces, cluster, options.maxClusterSize, summary);
    };
    std::vector<ClusterSummary> met;
    auto keep = [&](const ClusterSummary& s) {
        const int n = static_cast<int>(s.pieces.size());
        if (n < options.minPieces || n > options.maxPieces) return;  // a sparse start can fall short
        for (const ClusterSummary& m : met) {
            if (m.name == s.name) return;
        }
        met.push_back(s);
    };

    std::vector<PiecePlace> start;
    const int beeRow = static_cast<int>(rng() % 4);
    start.push_back({false, 2, 3, beeRow, true});
    const int count =
        options.minPieces + static_cast<int>(rng() % (options.maxPieces - options.minPieces - 2));
    while (static_cast<int>(start.size()) < count && AddRandomPiece(start, rng)) {
    }

    ClusterSummary current;
    int evaluations = 1;
    if (!summarise(start, 0, current)) return met;
    keep(current);
    int stale = 0;
    while (evaluations < options.evaluations && stale < options.patience) {
        if (options.stop && options.stop->load(std::memory_order_relaxed)) break;
        std::vector<PiecePlace> next = current.pieces;
        const int op = static_cast<int>(rng() % 3);
        const int n = static_cast<int>(next.size());
        bool changed = false;
        if (op == 0 && n < options.maxPieces) {
            changed = AddRandomPiece(next, rng);
        } else if (op == 1 && n > options.minPieces) {
            changed = RemoveRandomPiece(next, rng);
        } else if (op == 2) {
            changed = RemoveRandomPiece(next, rng) && AddRandomPiece(next, rng);
        }
        if (!changed) continue;
        ++evaluations;
        ClusterSummary candidate;
        // Also false for a cluster met before that is easier than this one: turned down as before.
        if (!summarise(next, current.maxDistance, candidate)) {
            ++stale;
            continue;
        }
        if (candidate.maxDistance < current.maxDistance) {
            if (candidate.maxDistance >= options.keepRejectedFrom) keep(candidate);
            ++stale;
            continue;
        }
        stale = candidate.maxDistance > current.maxDistance ? 0 : stale + 1;
        current = std::move(candidate);
        keep(current);
    }
    return met;
}

}  // namespace ChallengeUnblockPuzzleEscape
