// Tests of the generator's parts: the length profile and the climb's harvest.
#include "tools/puzzle/level_generator.h"

#include <gtest/gtest.h>

#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"
#include "games/challenge/unblock_puzzle_escape/solver/cluster_search.h"
#include "tools/puzzle/level_validator.h"

namespace ChallengeUnblockPuzzleEscape {
namespace {

TEST(UnblockGenerator, ProfileFillsTheTableBetweenTheHandMadeLevels) {
    const std::vector<int> profile = LengthProfile();
    ASSERT_EQ(profile.size(), 994u);
    EXPECT_EQ(profile.front(), 5) << "level 3 may not be shorter than level 2";
    EXPECT_EQ(profile.back(), 39) << "level 996 may not be longer than level 997";
    std::vector<int> perLength(40, 0);
    for (size_t i = 0; i < profile.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(profile[i], profile[i - 1]);
        }
        ++perLength[profile[i]];
    }
    for (int length = 5; length <= 39; ++length) EXPECT_GT(perLength[length], 0) << length << " moves";
    // The short lengths carry the opening and then give way; from the plateau on, harder lengths
    // get no more levels.
    for (int length = 5; length < kShortRun; ++length) EXPECT_LE(perLength[length], kMaxShortRun) << length;
    EXPECT_LT(profile[kTeachingLevels - 3], kShortRun) << "the teaching levels are all short";
    for (int length = 21; length <= 39; ++length) {
        EXPECT_LE(perLength[length], perLength[length - 1]) << length << " moves";
    }
}

TEST(UnblockGenerator, ClimbIsReproducibleAndItsSummariesTrue) {
    ClimbOptions options;
    options.evaluations = 120;
    const std::vector<ClusterSummary> first = Climb(42, options);
    const std::vector<ClusterSummary> again = Climb(42, options);
    ASSERT_EQ(first.size(), again.size());
    ASSERT_FALSE(first.empty());
    Cluster cluster;
    for (size_t k = 0; k < first.size(); ++k) {
        const ClusterSummary& s = first[k];
        EXPECT_EQ(s.name, again[k].name);
        for (size_t j = 0; j < k; ++j) EXPECT_NE(s.name, first[j].name) << "a cluster is harvested once";

        // The summary must describe the cluster its position really belongs to.
        const Board board = *Board::Create(s.pieces);
        ASSERT_TRUE(cluster.Explore(board, board.Start()));
        EXPECT_EQ(ClusterName(board, cluster), s.name);
        EXPECT_EQ(cluster.Size(), s.size);
        EXPECT_EQ(cluster.DistanceAt(0), s.maxDistance) << "the kept position is the hardest";
        std::array<uint64_t, 4> distances{};
        int bee = 0;
        for (size_t i = 0; i < s.pieces.size(); ++i) bee = s.pieces[i].bee ? static_cast<int>(i) : bee;
        for (size_t i = 0; i < cluster.Size(); ++i) {
            const int row = board.Place(cluster.StateAt(i), bee).y;
            if (row < 4 && cluster.DistanceAt(i) >= 0) distances[row] |= uint64_t{1} << cluster.DistanceAt(i);
        }
        EXPECT_EQ(distances, s.distances);
        EXPECT_GE(s.pieces.size(), 6u);
        EXPECT_LE(s.pieces.size(), 16u);
        EXPECT_FALSE(board.EscapeBarred(board.Start()));
    }
}

TEST(UnblockGenerator, RememberingExploredClustersChangesNoClimb) {
    // Recalled outcomes must be exactly what exploring again would give, the stepped-on positions
    // included: the climbs' every later choice rests on them. The small size limit makes clusters
    // too big to explore, and their recall, common.
    for (const auto& [seed, limit] : {std::pair<uint64_t, size_t>{7, 20000}, {11, 20000}, {42, 3000}}) {
        ClimbOptions options;
        options.evaluations = 250;
        options.maxClusterSize = limit;
        const std::vector<ClusterSummary> recalled = Climb(seed, options);
        options.remember = false;
        const std::vector<ClusterSummary> explored = Climb(seed, options);
        ASSERT_EQ(recalled.size(), explored.size()) << seed;
        for (size_t k = 0; k < explored.size(); ++k) {
            const ClusterSummary &a = recalled[k], &b = explored[k];
            EXPECT_EQ(a.name, b.name) << seed << " " << k;
            EXPECT_EQ(a.pieces, b.pieces) << seed << " " << k;
            EXPECT_EQ(a.distances, b.distances) << seed << " " << k;
            EXPECT_EQ(a.maxDistance, b.maxDistance) << seed << " " << k;
            EXPECT_EQ(a.size, b.size) << seed << " " << k;
        }
    }
}

}  // namespace
}  // namespace ChallengeUnblockPuzzleEscape
