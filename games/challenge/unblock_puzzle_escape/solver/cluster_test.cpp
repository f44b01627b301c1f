// Tests of whole-cluster exploration: distances, the cluster's name and the size limit.
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"

#include <gtest/gtest.h>

#include <random>

#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"

namespace ChallengeUnblockPuzzleEscape {
namespace {

Board BoardOf(std::string_view cells) {
    return *ToBoard(DecodeLevel(cells));
}

TEST(UnblockCluster, DistancesAreShortestPathsToAPass) {
    // The defining equations of a shortest distance: 0 exactly on passed positions, otherwise one more
    // than the nearest neighbour; unsolvable positions have no solvable neighbour. The sparse boards
    // give blocks long runs of free places, which the sweeps keep once per run.
    for (std::string_view cells :
         {"22.X.....X22..22...C.....C.22..C....", "B.333BB.CX.B..CX2222C..B.B333B.B22..",
          "BC....BC....BC.333B22X22..BX.B..B22B", "...X.....X..B...22B333..22..B.....B.",
          "...X.....X..........22..B.....B.....", "...X.....X..C.....C.333.C.....22...."}) {
        const Board board = BoardOf(cells);
        Cluster cluster;
        ASSERT_TRUE(cluster.Explore(board, board.Start()));
        int most = Cluster::kUnsolvable;
        for (size_t i = 0; i < cluster.Size(); ++i) {
            const State state = cluster.StateAt(i);
            const int d = cluster.DistanceAt(i);
            int nearest = INT32_MAX;
            size_t degree = 0;
            board.ForEachMove(state, [&](State next, int, int) {
                const uint32_t j = cluster.IndexOf(next);
                EXPECT_NE(j, StateTable::kMissing) << "a slide leaves the cluster";
                const int dj = cluster.DistanceAt(j);
                if (dj != Cluster::kUnsolvable) nearest = std::min(nearest, dj);
                ++degree;
                return false;
            });
            EXPECT_EQ(degree, cluster.Degree(i));
            if (board.IsPassed(state)) {
                EXPECT_EQ(d, 0);
            } else if (d == Cluster::kUnsolvable) {
                EXPECT_EQ(nearest, INT32_MAX);
            } else {
                EXPECT_EQ(d, nearest + 1);
            }
            most = std::max(most, d);
        }
        EXPECT_EQ(cluster.MaxDistance(), most) << cells;
    }
}

TEST(UnblockCluster, EveryPositionNamesTheSameCluster) {
    const Board board = BoardOf("B.333BB.CX.B..CX2222C..B.B333B.B22..");
    Cluster cluster;
    cluster.Explore(board, board.Start());
    const State key = cluster.Key();
    const size_t size = cluster.Size();
    std::mt19937 rng(3);
    Cluster other;
    for (int k = 0; k < 20; ++k) {
        const State from = cluster.StateAt(rng() % size);
        other.Explore(board, from);
        EXPECT_EQ(other.Key(), key);
        EXPECT_EQ(other.Size(), size);
    }
    // The bottom H2 slid one or two cells right is a position of the same cluster; the same board
    // without that block is another cluster.
    const Board shifted = BoardOf("B.333BB.CX.B..CX2222C..B.B333B.B.22.");
    other.Explore(shifted, shifted.Start());
    EXPECT_EQ(ClusterName(shifted, other), ClusterName(board, cluster));
    const Board apart = BoardOf("B.333BB.CX.B..CX2222C..B.B333B.B..22");
    other.Explore(apart, apart.Start());
    EXPECT_EQ(ClusterName(apart, other), ClusterName(board, cluster));
    const Board fewer = BoardOf("B.333BB.CX.B..CX2222C..B.B333B.B....");
    other.Explore(fewer, fewer.Start());
    EXPECT_NE(ClusterName(fewer, other), ClusterName(board, cluster));
}

TEST(UnblockCluster, GivesUpPastTheSizeLimit) {
    const Board board = BoardOf("B.333BB.CX.B..CX2222C..B.B333B.B22..");
    Cluster cluster;
    EXPECT_FALSE(cluster.Explore(board, board.Start(), 1000));
    EXPECT_EQ(cluster.Size(), 0u);
    EXPECT_TRUE(cluster.Explore(board, board.Start(), 100000));
    EXPECT_GT(cluster.Size(), 1000u);
}

}  // namespace
}  // namespace ChallengeUnblockPuzzleEscape
