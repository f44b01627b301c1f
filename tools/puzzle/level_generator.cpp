// The level table generator: climbs for clusters, deals them to the lengths, writes optimal solutions.
#include "tools/puzzle/level_generator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"
#include "games/challenge/unblock_puzzle_escape/solver/cluster_search.h"
#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"

namespace ChallengeUnblockPuzzleEscape {

namespace {

constexpr int kGeneratedCount = kLevelCount - 3;
constexpr int kShortest = 5;  // the second level's length: no later level may be shorter
constexpr int kLongest = 39;  // the last level's length
constexpr int kBeeRows = 4;
// Levels with the bee starting in rows 0-3. With the three hand-made levels (rows 0, 3 and 1) the
// table holds 554, 208, 167 and 68: mostly the long way down, some starts half way.
constexpr std::array<int, kBeeRows> kBeeRowQuota = {553, 207, 167, 67};
// From this length on, one climb gives at most kHardPerClimb levels.
constexpr int kHardLength = 25;
constexpr int kHardPerClimb = 3;

uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

uint64_t HashText(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// One generated level as it is dealt: which cluster, how far from a pass, which bee row.
struct Slot {
    int length = 0;
    int row = -1;
    int cluster = -1;
};

std::string NameOfLevel(std::string_view level) {
    const std::optional<Board> board = ToBoard(DecodeLevel(level));
    Cluster cluster;
    cluster.Explore(*board, board->Start());
    return ClusterName(*board, cluster);
}

// Deals clusters to the slots, longest first so the rare hard clusters go where only they fit. Each
// slot takes the bee row furthest behind its share so far (rows the length cannot offer are passed
// over), then the easiest unused cluster that has a position of that length and row. A climb's
// clusters are near copies of one another, so one climb gives only a few of the hard levels.
// Returns the lengths of the slots left empty.
std::vector<int> Deal(const std::vector<ClusterSummary>& pool, std::vector<Slot>& slots) {
    std::map<std::pair<int, int>, std::vector<int>> offers;  // (clearing, row) -> clusters, easiest first
    for (int c = 0; c < static_cast<int>(pool.size()); ++c) {
        for (int row = 0; row < kBeeRows; ++row) {
            for (int d = 2; d < kLongest; ++d) {
                if (pool[c].Offers(d, row)) offers[{d, row}].push_back(c);
            }
        }
    }
    for (auto& [key, list] : offers) {
        std::stable_sort(list.begin(), list.end(),
                         [&](int a, int b) { return pool[a].maxDistance < pool[b].maxDistance; });
    }
    std::vector<char> used(pool.size(), 0);
    std::map<int, int> hardFromClimb;
    auto spent = [&](int c, int clearing) {
        return used[c] || (clearing + 1 >= kHardLength && hardFromClimb[pool[c].climb] >= kHardPerClimb);
    };
    // Hard and easy lengths read different lists, so skipping a climb's clusters for good is safe.
    std::map<std::pair<int, int>, size_t> cursor;
    auto next = [&](int clearing, int row) -> int {
        const auto found = offers.find({clearing, row});
        if (found == offers.end()) return -1;
        size_t& at = cursor[{clearing, row}];
        while (at < found->second.size() && spent(found->second[at], clearing)) ++at;
        return at < found->second.size() ? found->second[at] : -1;
    };

    std::vector<int> order(slots.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(order.size() - 1 - i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return slots[a].length > slots[b].length; });

    std::array<int, kBeeRows> dealt{};
    std::vector<int> empty;
    for (size_t k = 0; k < order.size(); ++k) {
        Slot& slot = slots[order[k]];
        slot.row = -1;
        slot.cluster = -1;
        double behind = -1e9;
        for (int row = 0; row < kBeeRows; ++row) {
            if (dealt[row] >= kBeeRowQuota[row] || next(slot.length - 1, row) < 0) continue;
            const double share =
                static_cast<double>(kBeeRowQuota[row]) * (k + 1) / kGeneratedCount - dealt[row];
            if (share > behind) {
                behind = share;
                slot.row = row;
            }
        }
        if (slot.row < 0) {
            empty.push_back(slot.length);
            continue;
        }
        slot.cluster = next(slot.length - 1, slot.row);
        used[slot.cluster] = 1;
        if (slot.length >= kHardLength) ++hardFromClimb[pool[slot.cluster].climb];
        ++dealt[slot.row];
    }
    return empty;
}

struct Made {
    std::string text;
    int length = 0;
    uint64_t expanded = 0;  // positions the optimal search looked at: how much there is to get lost in
    int cellsMoved = 0;
};

// Picks a position of the slot's length and bee row in its cluster and solves it.
std::optional<Made> Make(const ClusterSummary& summary, const Slot& slot, uint64_t seed, std::string* error) {
    const std::optional<Board> board = Board::Create(summary.pieces);
    Cluster cluster;
    cluster.Explore(*board, board->Start());
    int bee = 0;
    for (size_t i = 0; i < summary.pieces.size(); ++i) {
        if (summary.pieces[i].bee) bee = static_cast<int>(i);
    }
    std::vector<State> candidates;
    for (size_t i = 0; i < cluster.Size(); ++i) {
        if (cluster.DistanceAt(i) == slot.length - 1 && board->Place(cluster.StateAt(i), bee).y == slot.row) {
            candidates.push_back(cluster.StateAt(i));
        }
    }
    if (candidates.empty()) {
        *error = "cluster " + summary.name + " lost its position of length " + std::to_string(slot.length);
        return std::nullopt;
    }
    std::mt19937_64 rng(Mix(seed ^ HashText(summary.name)));
    const std::string cells = board->ToBoardString(candidates[rng() % candidates.size()]);

    // Solve the level as the game will decode it, so the block numbers are the game's.
    const BlockData data = DecodeLevel(cells);
    const std::optional<Board> level = ToBoard(data, error);
    if (!level) return std::nullopt;
    Solver solver;
    const std::optional<Solution> solution = solver.Solve(*level);
    if (!solution || static_cast<int>(solution->moves.size()) != slot.length) {
        *error = "level " + cells + " does not solve in " + std::to_string(slot.length) + " moves";
        return std::nullopt;
    }
    Made made;
    made.text = cells + "|" + EncodeSolution(solution->moves);
    made.length = slot.length;
    made.expanded = solver.Stats().expanded;
    State state = level->Start();
    for (const StoredMove& move : solution->moves) {
        const PiecePlace before = level->Place(state, move.block);
        state = *level->Apply(state, move);
        const PiecePlace after = level->Place(state, move.block);
        made.cellsMoved += std::abs(after.x - before.x) + std::abs(after.y - before.y);
    }
    return made;
}

}  // namespace

std::vector<int> LengthProfile() {
    // Linearly fewer levels per length: six times as many 5-move levels as 39-move ones.
    const int lengths = kLongest - kShortest + 1;
    std::vector<double> weight(lengths);
    double total = 0;
    for (int i = 0; i < lengths; ++i) total += weight[i] = 8.0 + 40.0 * (lengths - 1 - i) / (lengths - 1);
    std::vector<int> count(lengths);
    std::vector<std::pair<double, int>> remainder;
    int given = 0;
    for (int i = 0; i < lengths; ++i) {
        const double exact = weight[i] * kGeneratedCount / total;
        count[i] = static_cast<int>(exact);
        given += count[i];
        remainder.push_back({exact - count[i], i});
    }
    std::stable_sort(remainder.begin(), remainder.end(), [](auto a, auto b) { return a.first > b.first; });
    for (int k = 0; given < kGeneratedCount; ++k, ++given) ++count[remainder[k].second];
    std::vector<int> profile;
    for (int i = 0; i < lengths; ++i) profile.insert(profile.end(), count[i], kShortest + i);
    return profile;
}

std::optional<std::vector<std::string>> GenerateLevelTable(const GeneratorOptions& options,
                                                           GeneratorReport* report, std::string* error) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<Slot> slots;
    for (int length : LengthProfile()) slots.push_back({length});

    std::unordered_set<std::string> names = {NameOfLevel(kFirstLevel), NameOfLevel(kSecondLevel),
                                             NameOfLevel(kLastLevel)};
    std::vector<ClusterSummary> pool;
    const ClimbOptions climb;
    int climbs = 0;
    std::vector<int> empty(kGeneratedCount);
    while (!empty.empty()) {
        if (climbs >= options.maxClimbs) {
            *error = std::to_string(empty.size()) + " levels still empty after " + std::to_string(climbs) +
                     " climbs";
            return std::nullopt;
        }
        // A batch is a fixed range of climb numbers, each seeded by its number alone, and batches are
        // merged in order: the table is the same for any number of threads.
        std::vector<std::vector<ClusterSummary>> batch(options.batch);
        std::atomic<int> nextClimb{0};
        auto work = [&] {
            for (int i; (i = nextClimb++) < options.batch;) {
                batch[i] = Climb(Mix(options.seed * 1000003 + climbs + i), climb);
            }
        };
        std::vector<std::thread> threads;
        for (int t = 1; t < std::max(1, options.threads); ++t) threads.emplace_back(work);
        work();
        for (std::thread& t : threads) t.join();
        climbs += options.batch;
        for (int i = 0; i < options.batch; ++i) {
            for (ClusterSummary& s : batch[i]) {
                s.climb = climbs - options.batch + i;
                if (names.insert(s.name).second) pool.push_back(std::move(s));
            }
        }
        empty = Deal(pool, slots);
        if (options.progress) {
            std::string line = std::to_string(climbs) + " climbs, " + std::to_string(pool.size()) +
                               " clusters, " + std::to_string(empty.size()) + " levels to fill";
            if (!empty.empty() && empty.size() <= 8) {
                line += " (lengths";
                for (int length : empty) line += ' ' + std::to_string(length);
                line += ")";
            }
            options.progress(line);
        }
    }

    std::vector<std::optional<Made>> made(slots.size());
    std::vector<std::string> errors(slots.size());
    std::atomic<size_t> nextSlot{0};
    auto make = [&] {
        for (size_t i; (i = nextSlot++) < slots.size();) {
            made[i] = Make(pool[slots[i].cluster], slots[i], options.seed, &errors[i]);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::max(1, options.threads); ++t) threads.emplace_back(make);
    make();
    for (std::thread& t : threads) t.join();
    std::vector<Made> levels;
    for (size_t i = 0; i < made.size(); ++i) {
        if (!made[i]) {
            *error = errors[i];
            return std::nullopt;
        }
        levels.push_back(std::move(*made[i]));
    }
    // Equal lengths are not equally hard: the more positions the search meets on the way, and the
    // more cells the blocks travel, the longer a player hunts.
    std::stable_sort(levels.begin(), levels.end(), [](const Made& a, const Made& b) {
        return std::tie(a.length, a.expanded, a.cellsMoved) < std::tie(b.length, b.expanded, b.cellsMoved);
    });

    std::vector<std::string> table = {std::string(kFirstLevel), std::string(kSecondLevel)};
    for (const Made& m : levels) table.push_back(m.text);
    table.push_back(std::string(kLastLevel));
    if (report) {
        report->climbs = climbs;
        report->clusters = pool.size();
        report->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    return table;
}

}  // namespace ChallengeUnblockPuzzleEscape
