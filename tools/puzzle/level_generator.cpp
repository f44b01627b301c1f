// The level table generator: climbs for clusters, deals them to the lengths, writes optimal solutions.
#include "tools/puzzle/level_generator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"
#include "games/challenge/unblock_puzzle_escape/solver/cluster_search.h"
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"
#include "tools/puzzle/climb_runner.h"
#include "tools/puzzle/level_validator.h"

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
// Levels 3 to kTeachingLevels are chosen one by one, in order, for what they teach.
constexpr int kTeachingCount = kTeachingLevels - 2;
// Levels per length: the short lengths hold the teaching levels and no more, the middle lengths
// most levels, and the longest ones few (they are rare and slow to find).
constexpr int kShortLevels = 12;
constexpr int kPlateauEnd = 20;
// Options made per dealt cluster, so that one whose positions all repeat another level's puzzle
// can give way to the next.
constexpr int kOptionsPerSlot = 6;
constexpr int kMinTeachingBlocks = 6;
// Clusters a teaching level weighs before it takes the least cluttered of them.
constexpr int kTeachingChoices = 6;
// Clusters larger than this are not explored: slow, and never among the hardest.
constexpr size_t kMaxClusterSize = 20000;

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

std::string EssentialOfLevel(std::string_view level) {
    const std::optional<Board> board = ToBoard(DecodeLevel(level));
    Cluster cluster;
    cluster.Explore(*board, board->Start());
    return EssentialOf(*board, cluster, board->Start()).board;
}

// The bee row that is furthest behind its share after `done` of `total` levels, among the rows
// `offers` allows; -1 when none is left.
template <class Offers>
int RowBehind(const std::array<int, kBeeRows>& quota, const std::array<int, kBeeRows>& dealt, size_t done,
              size_t total, Offers&& offers) {
    int best = -1;
    double behind = -1e9;
    for (int row = 0; row < kBeeRows; ++row) {
        if (dealt[row] >= quota[row] || !offers(row)) continue;
        const double share =
            static_cast<double>(quota[row]) * static_cast<double>(done + 1) / total - dealt[row];
        if (share > behind) {
            behind = share;
            best = row;
        }
    }
    return best;
}

// Deals clusters to the slots, longest first so the rare hard clusters go where only they fit. Each
// slot takes the bee row furthest behind its share so far (rows the length cannot offer are passed
// over), then the easiest unused cluster that has a position of that length and row and, from 8
// moves on, enough positions to get lost in. A climb's clusters are near copies of one another, so
// one climb gives only a few of the hard levels. Returns the lengths of the slots left empty.
std::vector<int> Deal(const std::vector<ClusterSummary>& pool, const std::vector<char>& banned,
                      const std::array<int, kBeeRows>& quota, std::vector<Slot>& slots) {
    std::map<std::pair<int, int>, std::vector<int>> offers;  // (clearing, row) -> clusters, easiest first
    for (int c = 0; c < static_cast<int>(pool.size()); ++c) {
        if (banned[c]) continue;
        for (int row = 0; row < kBeeRows; ++row) {
            for (int d = 2; d < kLongest; ++d) {
                if (pool[c].Offers(d, row) && pool[c].size >= ReachableFloor(d + 1))
                    offers[{d, row}].push_back(c);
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
        slot.cluster = -1;
        slot.row = RowBehind(quota, dealt, k, order.size(),
                             [&](int row) { return next(slot.length - 1, row) >= 0; });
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
    std::string essential;  // the board without its idle blocks: no two levels may share it
    SolutionShape shape;
    int blocks = 0;
    int idle = 0;  // blocks no optimal solution moves: clutter, not puzzle
};

// Up to `count` levels of the given length and bee row from one cluster, each solved as the game
// will decode it, in an order fixed by the seed and the cluster.
std::vector<Made> MakeOptions(const ClusterSummary& summary, int length, int row, uint64_t seed, int count,
                              std::string* error) {
    const std::optional<Board> board = Board::Create(summary.pieces);
    Cluster cluster;
    cluster.Explore(*board, board->Start());
    int bee = 0;
    for (size_t i = 0; i < summary.pieces.size(); ++i) {
        if (summary.pieces[i].bee) bee = static_cast<int>(i);
    }
    std::vector<State> candidates;
    for (size_t i = 0; i < cluster.Size(); ++i) {
        if (cluster.DistanceAt(i) == length - 1 && board->Place(cluster.StateAt(i), bee).y == row) {
            candidates.push_back(cluster.StateAt(i));
        }
    }
    std::mt19937_64 rng(Mix(seed ^ HashText(summary.name) ^ static_cast<uint64_t>(length * 4 + row)));
    std::shuffle(candidates.begin(), candidates.end(), rng);
    if (static_cast<int>(candidates.size()) > count) candidates.resize(static_cast<size_t>(count));

    std::vector<Made> options;
    Solver solver;
    for (State state : candidates) {
        const std::string cells = board->ToBoardString(state);
        // Solve the level as the game will decode it, so the block numbers are the game's.
        const BlockData data = DecodeLevel(cells);
        const std::optional<Board> level = ToBoard(data, error);
        if (!level) return {};
        const std::optional<Solution> solution = solver.SolveBreadthFirst(*level);
        if (!solution || static_cast<int>(solution->moves.size()) != length) {
            *error = "level " + cells + " does not solve in " + std::to_string(length) + " moves";
            return {};
        }
        Made made;
        made.text = cells + "|" + EncodeSolution(solution->moves);
        made.length = length;
        made.expanded = solver.Stats().expanded;
        const EssentialPuzzle essential = EssentialOf(*board, cluster, state);
        made.essential = essential.board;
        made.idle = essential.idleBlocks;
        made.shape = ShapeOf(*level, solution->moves);
        made.blocks = level->Count();
        State at = level->Start();
        for (const StoredMove& move : solution->moves) {
            const PiecePlace before = level->Place(at, move.block);
            at = *level->Apply(at, move);
            const PiecePlace after = level->Place(at, move.block);
            made.cellsMoved += std::abs(after.x - before.x) + std::abs(after.y - before.y);
        }
        options.push_back(std::move(made));
    }
    // Positions with less idle clutter come first.
    std::stable_sort(options.begin(), options.end(),
                     [](const Made& a, const Made& b) { return a.idle < b.idle; });
    if (options.empty() && error->empty()) {
        *error = "cluster " + summary.name + " has no position of length " + std::to_string(length);
    }
    return options;
}

// What teaching level n asks of its solution: first only blocks in the bee's way, each moved once;
// then clearing a path for a blocker; then moving a block twice; after that anything.
bool Teaches(int level, const SolutionShape& shape) {
    const bool twice = shape.mostMovesOfOneBlock >= 2;
    if (level < kFirstClearingLevel) return !shape.clearsAPath && !twice;
    if (level < kFirstTwiceLevel) return shape.clearsAPath && !twice;
    if (level < kFirstTwiceLevel + 8) return twice;
    return true;
}

// Small, easy boards for the teaching levels: a random board of a few blocks and a handful of its
// neighbours, not a climb toward hard ones.
ClimbOptions TeachingClimb(int number) {
    ClimbOptions options;
    options.minPieces = kMinTeachingBlocks + number % 6;
    options.maxPieces = options.minPieces + 3;
    options.evaluations = 6;
    options.patience = 6;
    options.maxClusterSize = kMaxClusterSize;
    return options;
}

}  // namespace

namespace {

// Chooses levels 3 to kTeachingLevels in order from the small boards of `pool`: each the first
// cluster (most blocks the level allows first, then the easiest) that has a position of the level's
// length whose solution teaches what the level should. Returns the first level that found nothing,
// or 0 when all are chosen.
int ChooseTeaching(const std::vector<ClusterSummary>& pool, const std::vector<int>& lengths, uint64_t seed,
                   std::set<std::string>& essentials,
                   std::map<std::tuple<int, int, int>, std::vector<Made>>& cache, std::vector<Made>& chosen,
                   std::vector<int>& chosenClusters, std::array<int, kBeeRows>& dealt) {
    std::vector<int> order(pool.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::make_pair(-static_cast<int>(pool[a].pieces.size()), pool[a].maxDistance) <
               std::make_pair(-static_cast<int>(pool[b].pieces.size()), pool[b].maxDistance);
    });
    std::vector<char> used(pool.size(), 0);
    chosen.clear();
    chosenClusters.clear();
    dealt = {};
    for (int i = 0; i < kTeachingCount; ++i) {
        const int level = i + 3, length = lengths[static_cast<size_t>(i)];
        const int cap = TeachingBlockCap(level);
        auto fits = [&](int c, int row) {
            return !used[c] && static_cast<int>(pool[c].pieces.size()) <= cap &&
                   pool[c].Offers(length - 1, row) && pool[c].size >= ReachableFloor(length);
        };
        std::array<int, kBeeRows> tried{};
        bool found = false;
        while (!found) {
            const int row =
                RowBehind(kBeeRowQuota, dealt, static_cast<size_t>(i), kGeneratedCount, [&](int r) {
                    return !tried[r] &&
                           std::any_of(order.begin(), order.end(), [&](int c) { return fits(c, r); });
                });
            if (row < 0) return level;
            tried[row] = 1;
            // Of the first few clusters that fit, the teaching option with the least idle clutter.
            const Made* best = nullptr;
            int bestCluster = -1, looked = 0;
            for (int c : order) {
                if (!fits(c, row)) continue;
                auto [at, fresh] = cache.try_emplace({c, length, row});
                std::string error;
                if (fresh) at->second = MakeOptions(pool[c], length, row, seed, 12, &error);
                for (const Made& made : at->second) {
                    if (!Teaches(level, made.shape) || essentials.count(made.essential)) continue;
                    if (!best || made.idle < best->idle) {
                        best = &made;
                        bestCluster = c;
                    }
                    break;
                }
                if (best && ++looked >= kTeachingChoices) break;
            }
            if (best) {
                essentials.insert(best->essential);
                chosen.push_back(*best);
                chosenClusters.push_back(bestCluster);
                used[bestCluster] = 1;
                ++dealt[row];
                found = true;
            }
        }
    }
    return 0;
}

}  // namespace

std::vector<int> LengthProfile() {
    // Lengths under kShortRun get kShortLevels each: the teaching levels, then on. The rest share the
    // remaining levels: a plateau up to kPlateauEnd moves, then fewer and fewer down to the longest,
    // which are rare and slow to find.
    std::vector<int> count(kLongest + 1, 0);
    int left = kGeneratedCount;
    for (int length = kShortest; length < kShortRun; ++length) left -= count[length] = kShortLevels;
    std::vector<double> weight(kLongest + 1, 0);
    double total = 0;
    for (int length = kShortRun; length <= kLongest; ++length) {
        const double fall =
            static_cast<double>(kLongest - std::max(length, kPlateauEnd)) / (kLongest - kPlateauEnd);
        total += weight[length] = 1.0 + 4.0 * fall * fall;
    }
    std::vector<std::pair<double, int>> remainder;
    int given = 0;
    for (int length = kShortRun; length <= kLongest; ++length) {
        const double exact = weight[length] * left / total;
        count[length] = static_cast<int>(exact);
        given += count[length];
        remainder.push_back({exact - count[length], length});
    }
    std::stable_sort(remainder.begin(), remainder.end(), [](auto a, auto b) { return a.first > b.first; });
    for (int k = 0; given < left; ++k, ++given) ++count[remainder[static_cast<size_t>(k)].second];
    std::vector<int> profile;
    for (int length = kShortest; length <= kLongest; ++length)
        profile.insert(profile.end(), count[length], length);
    return profile;
}

std::optional<std::vector<std::string>> GenerateLevelTable(const GeneratorOptions& options,
                                                           GeneratorReport* report, std::string* error) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<int> profile = LengthProfile();
    auto say = [&](const std::string& line) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (options.progress) options.progress(std::to_string(static_cast<int>(seconds)) + " s: " + line);
    };

    std::set<std::string> essentials;
    std::unordered_set<std::string> names;
    for (std::string_view level : {kFirstLevel, kSecondLevel, kLastLevel}) {
        names.insert(NameOfLevel(level));
        essentials.insert(EssentialOfLevel(level));
    }
    int climbs = 0;

    // The teaching levels first, from climbs over small boards.
    std::vector<ClusterSummary> small;
    std::unordered_set<std::string> smallNames;
    std::map<std::tuple<int, int, int>, std::vector<Made>> teachingCache;
    std::vector<Made> teaching;
    std::vector<int> teachingClusters;
    std::array<int, kBeeRows> teachingRows{};
    auto seedOf = [](uint64_t seed) {
        return [seed](int climb) { return Mix(seed * 1000003 + static_cast<uint64_t>(climb)); };
    };
    ClimbRunner teachingClimbs(seedOf(options.seed ^ 0x7eac4), TeachingClimb, options.threads, options.batch);
    for (int batch = 0;; ++batch) {
        if (climbs >= options.maxClimbs) {
            *error = "no teaching levels after " + std::to_string(climbs) + " climbs";
            return std::nullopt;
        }
        for (auto& climb : teachingClimbs.Take(batch * options.batch, options.batch)) {
            for (ClusterSummary& s : climb) {
                if (!names.count(s.name) && smallNames.insert(s.name).second) small.push_back(std::move(s));
            }
        }
        climbs += options.batch;
        std::set<std::string> taken = essentials;
        const int missing = ChooseTeaching(small, profile, options.seed, taken, teachingCache, teaching,
                                           teachingClusters, teachingRows);
        say(std::to_string(climbs) + " climbs, " + std::to_string(small.size()) + " small clusters" +
            (missing ? ", nothing yet for level " + std::to_string(missing) : ", teaching levels chosen"));
        if (missing == 0) {
            essentials = std::move(taken);
            teachingClimbs.Stop();
            break;
        }
    }
    for (int c : teachingClusters) names.insert(small[static_cast<size_t>(c)].name);

    // Then the rest, dealt by length and bee row from climbs over any boards.
    std::array<int, kBeeRows> quota = kBeeRowQuota;
    for (int row = 0; row < kBeeRows; ++row) quota[row] -= teachingRows[row];
    std::vector<Slot> slots;
    for (size_t i = kTeachingCount; i < profile.size(); ++i) slots.push_back({profile[i]});
    std::vector<ClusterSummary> pool;
    std::vector<char> banned;
    std::map<std::tuple<int, int, int>, std::vector<Made>> cache;
    std::vector<const Made*> picked(slots.size(), nullptr);
    ClimbOptions climb;
    climb.maxClusterSize = kMaxClusterSize;
    ClimbRunner mainClimbs(
        seedOf(options.seed), [&](int) { return climb; }, options.threads, options.batch);
    bool climbMore = true;
    for (int batch = 0;; ++batch) {
        if (climbMore) {
            if (climbs >= options.maxClimbs) {
                *error = "levels still empty after " + std::to_string(climbs) + " climbs";
                return std::nullopt;
            }
            const std::vector<std::vector<ClusterSummary>> found =
                mainClimbs.Take((1 << 20) + batch * options.batch, options.batch);
            for (int i = 0; i < options.batch; ++i) {
                for (const ClusterSummary& s : found[static_cast<size_t>(i)]) {
                    if (!names.insert(s.name).second) continue;
                    pool.push_back(s);
                    pool.back().climb = climbs + i;
                    banned.push_back(0);
                }
            }
            climbs += options.batch;
        }
        const std::vector<int> empty = Deal(pool, banned, quota, slots);
        std::string line = std::to_string(climbs) + " climbs, " + std::to_string(pool.size()) +
                           " clusters, " + std::to_string(empty.size()) + " levels to fill";
        if (!empty.empty() && empty.size() <= 8) {
            line += " (lengths";
            for (int length : empty) line += ' ' + std::to_string(length);
            line += ")";
        }
        say(line);
        climbMore = !empty.empty();
        if (climbMore) continue;
        mainClimbs.Stop();  // the threads make the options now

        // Make the options of every newly dealt cluster, in parallel; each depends on its slot alone.
        std::vector<std::tuple<int, int, int>> missing;
        for (const Slot& slot : slots) {
            const std::tuple<int, int, int> key{slot.cluster, slot.length, slot.row};
            if (!cache.count(key)) {
                cache[key];
                missing.push_back(key);
            }
        }
        std::vector<std::string> errors(missing.size());
        // The entries exist before the threads start, so each thread only fills its own.
        std::vector<std::vector<Made>*> targets;
        for (const auto& key : missing) targets.push_back(&cache[key]);
        std::atomic<size_t> nextKey{0};
        auto make = [&] {
            for (size_t i; (i = nextKey++) < missing.size();) {
                const auto [c, length, row] = missing[i];
                *targets[i] = MakeOptions(pool[static_cast<size_t>(c)], length, row, options.seed,
                                          kOptionsPerSlot, &errors[i]);
            }
        };
        std::vector<std::thread> threads;
        for (int t = 1; t < std::max(1, options.threads); ++t) threads.emplace_back(make);
        make();
        for (std::thread& t : threads) t.join();
        for (size_t i = 0; i < missing.size(); ++i) {
            if (cache[missing[i]].empty()) {
                *error = errors[i];
                return std::nullopt;
            }
        }

        // No two levels may be one puzzle: hardest slots choose first; a cluster whose options all
        // repeat a puzzle already taken is set aside and the deal made again.
        std::vector<size_t> order(slots.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return slots[a].length > slots[b].length; });
        std::set<std::string> taken = essentials;
        int setAside = 0;
        for (size_t i : order) {
            picked[i] = nullptr;
            for (const Made& made : cache[{slots[i].cluster, slots[i].length, slots[i].row}]) {
                if (taken.insert(made.essential).second) {
                    picked[i] = &made;
                    break;
                }
            }
            if (!picked[i]) {
                banned[static_cast<size_t>(slots[i].cluster)] = 1;
                ++setAside;
            }
        }
        if (setAside == 0) break;
        say(std::to_string(setAside) + " clusters set aside: their positions repeat other levels' puzzles");
    }

    std::vector<Made> levels;
    for (const Made* made : picked) levels.push_back(*made);
    // Equal lengths are not equally hard: the more positions the search meets on the way, and the
    // more cells the blocks travel, the longer a player hunts.
    std::stable_sort(levels.begin(), levels.end(), [](const Made& a, const Made& b) {
        return std::tie(a.length, a.expanded, a.cellsMoved) < std::tie(b.length, b.expanded, b.cellsMoved);
    });

    std::vector<std::string> table = {std::string(kFirstLevel), std::string(kSecondLevel)};
    for (const Made& m : teaching) table.push_back(m.text);
    for (const Made& m : levels) table.push_back(m.text);
    table.push_back(std::string(kLastLevel));
    if (report) {
        report->climbs = climbs;
        report->clusters = pool.size() + small.size();
        report->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    return table;
}

}  // namespace ChallengeUnblockPuzzleEscape
