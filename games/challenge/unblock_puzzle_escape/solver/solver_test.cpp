// Tests of the packed board and the exact solver.
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <unordered_map>

#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/solver/board.h"
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"
#include "games/challenge/unblock_puzzle_escape/solver/search_board.h"

namespace ChallengeUnblockPuzzleEscape {
namespace {

// Checks the solver and the packed board against slower, simpler code and hand-counted answers.
// Level strings go through the decoder into a Board, and random piece lists go straight to
// Board::Create. A Cluster then supplies start positions and reference distances, and each solver
// result is replayed slide by slide on the board. Solver and Cluster objects are reused from board
// to board within a test, so leftovers of an earlier search would show up as mismatches. Random
// generators have fixed seeds, so a failing board comes back on the next run.
Board BoardOf(std::string_view cells) {
    std::string error;
    const std::optional<Board> board = ToBoard(DecodeLevel(cells), &error);
    EXPECT_TRUE(board) << error;
    return *board;
}

// Replays a solution and checks what an optimal one must be: legal slides, passed exactly after the
// last clearing slide and not before, then the bee on the bottom.
void ExpectSound(const Board& board, State from, const Solution& solution) {
    State state = from;
    for (size_t k = 0; k < solution.moves.size(); ++k) {
        // Both directions count: a pass before clearingMoves means the solution wasted slides, and
        // no pass from there on means it did not clear the column. With 3 moves and clearingMoves
        // 2, the positions before moves 1 and 2 must not be passed and the one before move 3 must
        // be.
        EXPECT_EQ(board.IsPassed(state), k >= static_cast<size_t>(solution.clearingMoves))
            << "before move " << k + 1;
        std::string error;
        const std::optional<State> next = board.Apply(state, solution.moves[k], &error);
        // A failed ASSERT returns from this helper only, and the calling test goes on. Stopping
        // here matters because the next line dereferences the result.
        ASSERT_TRUE(next) << "move " << k + 1 << ": " << error;
        state = *next;
    }
    EXPECT_TRUE(board.BeeAtExit(state));
}

// The expected counts include the bee's final flight, so a clear column costs 1 move and a bee
// already on the bottom costs 0. In the case of the waiting blocker, the three-cell piece in row 5
// can leave column 3 only by going to columns 0-2. The vertical piece in column 1 must therefore
// go up first, which makes two slides and the flight, 3 moves.
TEST(UnblockSolver, HandCheckedBoards) {
    struct Case {
        const char* why;
        std::string_view cells;
        int moves;  // -1: no way out
    };
    const std::vector<Case> cases = {
        {"column already clear: only the flight", "...X.....X..........................", 1},
        {"bee already on the bottom", "...........................X.....X..", 0},
        {"one blocker slides aside", "...X.....X...........22.............", 2},
        {"blocker must wait for a vertical to clear its way", "...X.....X...............B.....B333.", 3},
        {"first level", "22.X.....X22..22...C.....C.22..C....", 3},
        {"second level", "BC....BC....BC.333B22X22..BX.B..B22B", 5},
        {"last level", "B.333BB.CX.B..CX2222C..B.B333B.B22..", 39},
        {"row below filled for good", "...X.....X..............333333......", -1},
        {"vertical block under the bee", "...X.....X...........B.....B........", -1},
    };
    // One solver serves all the cases, so a solvable board after an unsolvable one also tests that
    // a search starts afresh.
    Solver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Board board = BoardOf(c.cells);
        const std::optional<Solution> solution = solver.Solve(board);
        // An unsolvable board must give an empty result, and there is nothing to replay.
        if (c.moves < 0) {
            EXPECT_FALSE(solution);
            continue;
        }
        ASSERT_TRUE(solution);
        EXPECT_EQ(static_cast<int>(solution->moves.size()), c.moves);
        ExpectSound(board, board.Start(), *solution);
    }
}

// Random boards of 6-13 pieces with the bee in column 3 and nothing vertical below it.
std::vector<PiecePlace> RandomPieces(std::mt19937_64& rng) {
    // The bee goes in first, with its top cell in rows 0 to 3, so it covers row 4 at the lowest
    // and no random board starts with it on the bottom.
    std::vector<PiecePlace> pieces = {{false, 2, 3, static_cast<int>(rng() % 4), true}};
    std::string cells(36, '.');
    auto cover = [&](const PiecePlace& p, char code) {
        for (int k = 0; k < p.length; ++k) {
            // Cells are numbered row by row, y * 6 + x, so a vertical piece steps by 6 and a
            // horizontal one by 1.
            cells[(p.y + (p.horizontal ? 0 : k)) * 6 + p.x + (p.horizontal ? k : 0)] = code;
        }
    };
    cover(pieces[0], 'X');
    const size_t want = 6 + rng() % 8;
    // The cap on tries ends the loop on a crowded grid where nothing more fits, in which case the
    // board holds fewer than `want` pieces.
    for (int tries = 0; tries < 200 && pieces.size() < want; ++tries) {
        // Braced initialisers are evaluated left to right, so the direction is drawn before the
        // length and the seed gives the same boards everywhere. One piece in three, on average, is
        // three cells long.
        PiecePlace p{rng() % 2 == 0, rng() % 3 == 0 ? 3 : 2, 0, 0, false};
        const int line = static_cast<int>(rng() % 6);
        // The offset runs from 0 to 6 - length, which keeps the piece on the board: a two-cell
        // piece gets 0 to 4 and ends at cell 5 at the latest.
        const int offset = static_cast<int>(rng() % (7 - p.length));
        p.x = p.horizontal ? offset : line;
        p.y = p.horizontal ? line : offset;
        // A vertical piece cannot leave its column, so one below the bee would make the whole
        // board unsolvable. Pieces above the bee in column 3 are allowed, and one that overlaps it
        // fails the free test below.
        if (!p.horizontal && p.x == 3 && p.y > pieces[0].y) continue;
        bool free = true;
        for (int k = 0; k < p.length; ++k) {
            free = free && cells[(p.y + (p.horizontal ? 0 : k)) * 6 + p.x + (p.horizontal ? k : 0)] == '.';
        }
        if (!free) continue;
        cover(p, '#');
        pieces.push_back(p);
    }
    return pieces;
}

// The cluster's distances serve as the reference for both searches. They count slides up to the
// pass without the flight, which is why they are compared with clearingMoves and not with the
// number of moves.
TEST(UnblockSolver, AgreesWithTheBackwardSearchOverWholeClusters) {
    std::mt19937_64 rng(2024);
    Solver solver;
    Cluster cluster;
    int solvable = 0;
    for (int round = 0; round < 150; ++round) {
        const Board board = *Board::Create(RandomPieces(rng));
        ASSERT_TRUE(cluster.Explore(board, board.Start()));
        for (int sample = 0; sample < 12; ++sample) {
            // Starting from random positions of the cluster, rather than from the board's own
            // start, covers starts that are already passed, nearly passed or far away.
            const size_t i = rng() % cluster.Size();
            const State from = cluster.StateAt(i);
            const std::optional<Solution> best = solver.Solve(board, from);
            const std::optional<Solution> plain = solver.SolveBreadthFirst(board, from);
            // From a position without a way out both searches must come back empty; a solution
            // here would be as wrong as a missing one elsewhere.
            if (cluster.DistanceAt(i) == Cluster::kUnsolvable) {
                EXPECT_FALSE(best) << board.ToBoardString(from);
                EXPECT_FALSE(plain) << board.ToBoardString(from);
                continue;
            }
            ++solvable;
            for (const std::optional<Solution>& solution : {best, plain}) {
                ASSERT_TRUE(solution) << board.ToBoardString(from);
                EXPECT_EQ(solution->clearingMoves, cluster.DistanceAt(i)) << board.ToBoardString(from);
                ExpectSound(board, from, *solution);
            }
        }
    }
    // At most 150 * 12 = 1800 samples are drawn. This floor keeps the test from succeeding on
    // unsolvable positions alone, where no length is ever compared.
    EXPECT_GT(solvable, 300) << "the sample should be mostly solvable boards";
}

// The best-first search must stay exactly optimal on the levels players meet, not only on random
// boards: the same length as the plain breadth-first search on every level of the table.
// Where the processor has 256-bit vectors, the search that lists slides with them must be the plain
// one step for step: the same moves after the same number of positions.
TEST(UnblockSolver, BestFirstMatchesBreadthFirstOnEveryLevel) {
    Solver solver;
    Solver narrow;
    // The second solver lists slides without the vectors, so the same best-first search can be run
    // both ways on one level.
    narrow.UseWideSlides(false);
    uint64_t bestExpanded = 0, plainExpanded = 0;
    for (size_t n = 0; n < LevelData::data.size(); ++n) {
        const Board board = *ToBoard(DecodeLevel(LevelData::data[n]));
        const std::optional<Solution> plain = solver.SolveBreadthFirst(board);
        // Stats() describes the latest search, so it has to be read before the same solver starts
        // the next one.
        plainExpanded += solver.Stats().expanded;
        const std::optional<Solution> best = solver.Solve(board);
        bestExpanded += solver.Stats().expanded;
        ASSERT_TRUE(plain && best) << "level " << n + 1;
        // Only the lengths are compared, because a level can have several shortest solutions and
        // the two searches may pick different ones. The replay below checks that the one found is
        // legal.
        EXPECT_EQ(best->clearingMoves, plain->clearingMoves) << "level " << n + 1;
        ExpectSound(board, board.Start(), *best);
        // The solver's latest search is still the best-first one at this point, so its Stats() can
        // be set against those of the scalar run.
        if (solver.WideSlides()) {
            const std::optional<Solution> scalar = narrow.Solve(board);
            ASSERT_TRUE(scalar) << "level " << n + 1;
            EXPECT_EQ(scalar->moves, best->moves) << "level " << n + 1;
            EXPECT_EQ(narrow.Stats().expanded, solver.Stats().expanded) << "level " << n + 1;
        }
    }
    // The bound is what makes it worth its bookkeeping.
    EXPECT_LT(bestExpanded, plainExpanded);
}

// Breadth-first search the obvious way: what SolveBreadthFirst must return move for move, with the same
// count of expanded positions, since the generator ranks and stores levels by both.
struct PlainSearch {
    std::vector<StoredMove> moves;
    uint64_t expanded = 0;
    bool solved = false;
};
// Nodes are kept in the order they are found, each with the index of its parent, and moveTo holds
// the slide that led to the node of the same index. The queue is the node list itself, read from
// `head`. Among equally short ways the first one found wins, so the result depends on the order in
// which ForEachMove lists slides.
PlainSearch PlainBreadthFirst(const Board& board, State from) {
    PlainSearch result;
    std::vector<std::pair<State, size_t>> nodes = {{from, 0}};
    std::vector<StoredMove> moveTo = {{}};
    std::unordered_map<State, size_t> seen = {{from, 0}};
    for (size_t head = 0; head < nodes.size() && !result.solved; ++head) {
        ++result.expanded;
        board.ForEachMove(nodes[head].first, [&](State next, int piece, int offset) {
            // The index is taken before the push, so it is the one the new node will get.
            // Returning false lets the listing go on, and returning true stops it.
            if (!seen.emplace(next, nodes.size()).second) return false;
            nodes.push_back({next, head});
            moveTo.push_back(board.ToMove(piece, offset));
            // The pass is tested when a position is generated, not when it is expanded, so the
            // count of expanded positions ends with the parent of the passed one.
            if (!board.IsPassed(next)) return false;
            // Follows the parents back to node 0, the start, which has no slide of its own. The
            // slides come out last first, hence the reversal; the flight is added after it so that
            // it stays at the end.
            for (size_t at = nodes.size() - 1; at != 0; at = nodes[at].second)
                result.moves.push_back(moveTo[at]);
            std::reverse(result.moves.begin(), result.moves.end());
            result.moves.push_back(board.EscapeMove());
            return result.solved = true;
        });
    }
    return result;
}

TEST(UnblockSolver, BreadthFirstIsThePlainSearchMoveForMove) {
    Solver solver;
    auto expectSame = [&](const Board& board, State from) {
        const PlainSearch plain = PlainBreadthFirst(board, from);
        const std::optional<Solution> solution = solver.SolveBreadthFirst(board, from);
        // Comparing has_value() with the plain result also covers boards without a solution, and
        // the early return below then leaves nothing to compare.
        ASSERT_EQ(solution.has_value(), plain.solved) << board.ToBoardString(from);
        if (!solution) return;
        EXPECT_EQ(solver.Stats().expanded, plain.expanded) << board.ToBoardString(from);
        ASSERT_EQ(solution->moves.size(), plain.moves.size()) << board.ToBoardString(from);
        for (size_t k = 0; k < plain.moves.size(); ++k) {
            EXPECT_EQ(solution->moves[k].block, plain.moves[k].block)
                << board.ToBoardString(from) << " move " << k;
            EXPECT_EQ(solution->moves[k].cell, plain.moves[k].cell)
                << board.ToBoardString(from) << " move " << k;
        }
    };
    for (size_t n = 0; n < LevelData::data.size(); n += 5) {
        const Board board = *ToBoard(DecodeLevel(LevelData::data[n]));
        expectSame(board, board.Start());
    }
    std::mt19937_64 rng(31);
    Cluster cluster;
    for (int round = 0; round < 60; ++round) {
        const Board board = *Board::Create(RandomPieces(rng));
        ASSERT_TRUE(cluster.Explore(board, board.Start()));
        for (int sample = 0; sample < 4; ++sample) {
            const State from = cluster.StateAt(rng() % cluster.Size());
            // The plain search tests only newly generated positions for a pass, not its start.
            // From a passed start it would go on to some other passed position, so such starts are
            // left out.
            if (!board.IsPassed(from)) expectSame(board, from);
        }
    }
}

// Every single slide from a cell grid, the slow obvious way, as board strings.
std::set<std::string> NaiveSlides(const std::string& cells, const Board& board, State state) {
    std::set<std::string> out;
    for (int b = 0; b < board.Count(); ++b) {
        const PiecePlace p = board.Place(state, b);
        for (int dir : {-1, 1}) {
            // Each direction starts from a fresh copy of the picture, so a piece lifted off the
            // grid when the last run ended does not matter.
            std::string grid = cells;
            PiecePlace at = p;
            const char code = cells[p.y * 6 + p.x];
            while (true) {
                // The piece is lifted before its new place is tested; otherwise a two-cell piece
                // moved by one cell would collide with its own old cell.
                for (int k = 0; k < at.length; ++k) {
                    grid[(at.y + (at.horizontal ? 0 : k)) * 6 + at.x + (at.horizontal ? k : 0)] = '.';
                }
                (at.horizontal ? at.x : at.y) += dir;
                // The range is checked first, and the loop below runs only while `ok` holds, so
                // the grid is not read outside the board.
                bool ok =
                    (at.horizontal ? at.x : at.y) >= 0 && (at.horizontal ? at.x : at.y) + at.length <= 6;
                for (int k = 0; ok && k < at.length; ++k) {
                    ok = grid[(at.y + (at.horizontal ? 0 : k)) * 6 + at.x + (at.horizontal ? k : 0)] == '.';
                }
                if (!ok) break;
                for (int k = 0; k < at.length; ++k) {
                    grid[(at.y + (at.horizontal ? 0 : k)) * 6 + at.x + (at.horizontal ? k : 0)] = code;
                }
                // Every stop on the way counts as a slide of its own. A two-cell piece at offset 1
                // of an otherwise empty row gives four pictures: offset 0 to the left, and 2, 3
                // and 4 to the right.
                out.insert(grid);
            }
        }
    }
    return out;
}

TEST(UnblockBoard, SlidesMatchANaiveCellGrid) {
    std::mt19937_64 rng(99);
    for (int round = 0; round < 300; ++round) {
        const Board board = *Board::Create(RandomPieces(rng));
        const std::string cells = board.ToBoardString(board.Start());
        std::set<std::string> fast;
        // The callback returns false after each insert so that ForEachMove lists every slide
        // instead of stopping at the first.
        board.ForEachMove(board.Start(), [&](State next, int, int) {
            return fast.insert(board.ToBoardString(next)), false;
        });
        EXPECT_EQ(fast, NaiveSlides(cells, board, board.Start())) << cells;
    }
}

// The best-first search reads slides and bounds off its own flat copy of the board; over whole clusters
// of random boards they must be the board's, slide for slide in the same order.
TEST(UnblockBoard, SearchCopyListsTheSameSlidesAndBounds) {
    std::mt19937_64 rng(7);
    Cluster cluster;
    for (int round = 0; round < 40; ++round) {
        const Board board = *Board::Create(RandomPieces(rng));
        const SearchBoard search(board);
        ASSERT_TRUE(cluster.Explore(board, board.Start()));
        for (size_t n = 0; n < cluster.Size(); ++n) {
            const State state = cluster.StateAt(n);
            const CellMask occ = board.Occupancy(state);
            // Each position is listed once with no piece left out and once with one piece left
            // out. That piece changes with n, so a large cluster takes each of them in turn.
            for (const int skip : {Board::kNoPiece, static_cast<int>(n % board.Count())}) {
                std::vector<State> expected;
                board.ForEachMove(state, occ, skip,
                                  [&](State next, int, int) { return expected.push_back(next), false; });
                SearchBoard::Slide slides[SearchBoard::kMaxSlides + 3];
                const int count = search.ListSlides(state, occ, SearchBoard::Only(skip), slides);
#if defined(__x86_64__)
                // The surrounding #if settles only the architecture; whether this processor has
                // the vectors is known only at run time.
                if (Solver::WideSlidesAvailable()) {
                    SearchBoard::Slide wide[SearchBoard::kMaxSlides + 3];
                    // The counts must agree before the entries are compared, since std::equal
                    // reads `count` entries of both arrays.
                    ASSERT_EQ(search.ListSlidesWide(state, occ, SearchBoard::Only(skip), wide), count);
                    EXPECT_TRUE(std::equal(slides, slides + count, wide)) << board.ToBoardString(state);
                }
#endif
                std::vector<State> listed;
                for (int k = 0; k < count; ++k) {
                    const State next = search.After(state, slides[k]);
                    listed.push_back(next);
                    // The search updates the occupancy from the old mask and the one piece that
                    // moved; the result must equal the mask the board builds from the new
                    // position.
                    EXPECT_EQ(search.OccupancyAfter(occ, state, next, SearchBoard::PieceOf(slides[k])),
                              board.Occupancy(next));
                }
                ASSERT_EQ(listed, expected) << board.ToBoardString(state);
            }
            // Bounds are compared only where no vertical piece stands under the bee, the kind of
            // position the search runs on.
            if (!board.EscapeBarred(state)) {
                ASSERT_EQ(search.LowerBound(state, occ), board.LowerBound(state))
                    << board.ToBoardString(state);
            }
        }
    }
}

// The best-first search stops at the first passed position it generates and never looks at an expanded
// position again; both are sound only while the bound is 0 exactly on a pass, never above the slides
// still needed, and falls by at most one a slide. Checked on every position and slide of whole
// clusters, random ones and the levels'.
TEST(UnblockBoard, BoundNeverOverestimatesAndFallsByOneASlideAtMost) {
    Cluster cluster;
    int checked = 0;
    auto expectSound = [&](const Board& board) {
        ASSERT_TRUE(cluster.Explore(board, board.Start()));
        // A vertical piece under the bee stays there for good: the search never runs on such a cluster.
        if (board.EscapeBarred(board.Start())) return;
        for (size_t n = 0; n < cluster.Size(); ++n) {
            const State state = cluster.StateAt(n);
            const int bound = board.LowerBound(state);
            // This comes before the unsolvable positions are skipped, so a bound of 0 must mean a
            // pass on those as well.
            ASSERT_EQ(bound == 0, board.IsPassed(state)) << board.ToBoardString(state);
            if (cluster.DistanceAt(n) == Cluster::kUnsolvable) continue;
            ++checked;
            ASSERT_LE(bound, cluster.DistanceAt(n)) << board.ToBoardString(state);
            board.ForEachMove(state, [&](State next, int, int) {
                // From a position with bound 3, a slide may lead to a bound of 2 or more but not
                // to 1. This has to be an EXPECT: the callback returns bool, and a failing ASSERT
                // returns no value.
                EXPECT_LE(bound, board.LowerBound(next) + 1)
                    << board.ToBoardString(state) << " -> " << board.ToBoardString(next);
                return false;
            });
        }
    };
    std::mt19937_64 rng(11);
    for (int round = 0; round < 80; ++round) expectSound(*Board::Create(RandomPieces(rng)));
    for (size_t n = 0; n < LevelData::data.size(); n += 40)
        expectSound(*ToBoard(DecodeLevel(LevelData::data[n])));
    EXPECT_GT(checked, 10000) << "the clusters should be mostly solvable";
}

// The stuck test's table is built from a closed form; it must be the plain definition for every row.
TEST(UnblockBoard, RowMeetsTableIsThePlainIntersection) {
    for (unsigned cells = 0; cells < 64; ++cells) {
        const uint64_t word = SearchBoard::Meets(cells);
        for (unsigned row = 0; row < 64; ++row) {
            // Bit `row` of the word tells whether that row pattern shares a cell with `cells`; 64
            // patterns of six cells fill the 64 bits exactly. For cells 5 (binary 101), bit 6
            // (110) is set because they share the value 4, and bit 2 (010) is clear.
            ASSERT_EQ(word >> row & 1, (row & cells) != 0 ? 1u : 0u) << cells << " " << row;
        }
    }
}

TEST(UnblockBoard, SamePictureGivesTheSameStateWhateverThePieceOrder) {
    std::mt19937_64 rng(5);
    Cluster cluster;
    for (int round = 0; round < 50; ++round) {
        std::vector<PiecePlace> pieces = RandomPieces(rng);
        const Board a = *Board::Create(pieces);
        // The shuffle moves the bee from the front as well, so equal start states mean that the
        // packing does not depend on the order of the input.
        std::shuffle(pieces.begin(), pieces.end(), rng);
        const Board b = *Board::Create(pieces);
        EXPECT_EQ(a.Start(), b.Start());
        EXPECT_EQ(a.ToBoardString(a.Start()), b.ToBoardString(b.Start()));
        cluster.Explore(a, a.Start());
        // The name must be taken before the next Explore, which refills the same cluster for the
        // other board.
        const std::string name = ClusterName(a, cluster);
        cluster.Explore(b, b.Start());
        EXPECT_EQ(ClusterName(b, cluster), name);
    }
}

TEST(UnblockBoard, RejectsBadPiecesMovesAndPlacements) {
    std::string error;
    // The fields are direction, length, x, y and bee. In the overlap case block 0 covers columns 2
    // and 3 of row 1 and the bee starts at column 3 of the same row; the later piece is the one
    // reported.
    const std::vector<std::pair<std::vector<PiecePlace>, std::string>> bad = {
        {{}, "no blocks"},
        {{{true, 2, 5, 0, false}, {false, 2, 3, 1, true}}, "block 0 runs off the board"},
        {{{true, 4, 0, 0, false}, {false, 2, 3, 1, true}}, "block 0 has length 4"},
        {{{true, 2, 2, 1, false}, {false, 2, 3, 1, true}}, "block 1 overlaps another block"},
        {{{true, 2, 0, 0, false}}, "no bee"},
        {{{false, 2, 3, 0, true}, {false, 2, 0, 0, true}}, "more than one bee"},
        {{{true, 2, 2, 3, true}}, "the bee must be a vertical two-cell piece"},
    };
    for (const auto& [pieces, why] : bad) {
        EXPECT_FALSE(Board::Create(pieces, &error)) << why;
        EXPECT_EQ(error, why);
    }

    // Level one: block 3 is the H2 at (2,2), block 2 the H2 at (4,1) beside the bee.
    const Board board = BoardOf("22.X.....X22..22...C.....C.22..C....");
    // A move names a block and the cell its first cell should reach. Block 3 stands at cell 14:
    // cell 19 is in another row, and from cell 17 it would need a seventh column. Block 2 stands
    // at cell 10 and would have to cross the bee at cell 9.
    const std::vector<std::pair<StoredMove, std::string>> moves = {
        {{6, 13}, "no block 6"},
        {{3, 36}, "no cell 36"},
        {{3, 19}, "block 3 cannot leave its line"},
        {{3, 17}, "block 3 would run off the board"},
        {{2, 6}, "block 2 is blocked on its way to cell 6"},
    };
    for (const auto& [move, why] : moves) {
        EXPECT_FALSE(board.Apply(board.Start(), move, &error)) << why;
        EXPECT_EQ(error, why);
    }
    // Cells 12 and 13 are empty, so the same block may slide two to the left.
    EXPECT_TRUE(board.Apply(board.Start(), {3, 12}));

    std::vector<PiecePlace> places;
    for (int b = 0; b < board.Count(); ++b) places.push_back(board.Place(board.Start(), b));
    EXPECT_EQ(board.StateOf(places), board.Start());
    std::vector<PiecePlace> moved = places;
    moved[3].y = 1;
    EXPECT_FALSE(board.StateOf(moved, &error));
    EXPECT_EQ(error, "block 3 left its line");
    moved = places;
    // Block 5 lies in row 4, and at x 0 it covers column 1, where the vertical block 4 stands.
    moved[5].x = 0;
    EXPECT_FALSE(board.StateOf(moved, &error));
    EXPECT_EQ(error, "block 5 overlaps another block");
    moved = places;
    moved[0].length = 3;
    EXPECT_FALSE(board.StateOf(moved, &error));
    EXPECT_EQ(error, "block 0 changed its shape");
    // Block 0 still has its changed length here, so the expected message also shows that the count
    // is checked before the shapes.
    moved.pop_back();
    EXPECT_FALSE(board.StateOf(moved, &error));
    EXPECT_EQ(error, "5 blocks where the level has 6");
}

}  // namespace
}  // namespace ChallengeUnblockPuzzleEscape
