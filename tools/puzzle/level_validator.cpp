// The level checks behind puzzle_validate and the table tests.
#include "tools/puzzle/level_validator.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/level_pass.h"
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"

namespace ChallengeUnblockPuzzleEscape {

namespace {

// Checks one level string or a whole table of them and gathers every finding as text instead of
// stopping at the first. CheckLevel decodes the string, draws the blocks again to compare them
// with the text, replays the stored solution, and on request solves the board or explores its
// cluster. EssentialOf and ShapeOf turn that exploration and the stored moves into measures.
// CheckTable runs CheckLevel over all levels on several threads, then applies the rules that
// compare levels on the calling thread, so its findings need no lock.
constexpr int kMinBlocks = 6;
constexpr int kMinMoves = 3;
constexpr int kMaxMoves = 39;
constexpr int kBeeColumn = 3;
// The reachable-position floor: 300 positions at 8 moves, 40 more for every further move.
constexpr int kFloorAtEight = 300;
constexpr int kFloorPerMove = 40;

// The enum value is the index into kCellCodes, so that table must keep the order of
// Block::BlockType.
char CodeOf(Block::BlockType type) {
    return kCellCodes[static_cast<int>(type)].code;
}

std::string Count(int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// An empty cell is a legal character but no block code, so it is accepted ahead of the lookup,
// which gives a negative index for an unknown code.
bool KnownCode(char code) {
    return code == kEmptyCellCode || CellCodeIndex(code) >= 0;
}

// Faults of the board text itself: the decoded blocks, drawn again, must give back every cell.
void CheckCells(std::string_view text, const BlockData& data, std::vector<std::string>& faults) {
    if (text.size() != kBoardCells) {
        faults.push_back("board has " + Count(static_cast<int>(text.size()), "cell") + ", not 36");
    }
    // A board of the wrong size is still checked as far as it goes: at most the first 36 cells, or
    // fewer when the text is short.
    const std::string_view cells = text.substr(0, kBoardCells);
    int unknown = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The counter rises only for unknown codes, because a known one ends the condition first.
        // The first unknown cell gets a fault of its own and the others are just counted.
        if (KnownCode(cells[i]) || unknown++ > 0) continue;
        faults.push_back("unknown cell code '" + std::string(1, cells[i]) + "' at cell " + std::to_string(i));
    }
    // Nothing has been pushed since the unknown-code fault, so back() is that fault. Three unknown
    // cells read as the first one "(and 2 more cells)".
    if (unknown > 1) faults.back() += " (and " + Count(unknown - 1, "more cell") + ")";

    std::string drawn(cells.size(), kEmptyCellCode);
    for (size_t k = 0; k < data.blocks.size(); ++k) {
        const Block& block = *data.blocks[k];
        // A block of length 2 in column 5 gives 5 + 2 = 7, more than the 6 cells of a row, so it
        // would spill into the next row.
        if (block.IsHorizontal() && block.pos.x + block.Length() > kBoardSide) {
            faults.push_back("block " + std::to_string(k) + " runs past the end of row " +
                             std::to_string(block.pos.y));
        } else if (!block.IsHorizontal() && block.pos.y + block.Length() > kBoardSide) {
            faults.push_back("block " + std::to_string(k) + " runs off the bottom of the board");
        }
        for (int c = 0; c < block.Length(); ++c) {
            const size_t cell = block.index + c * (block.IsHorizontal() ? 1 : kBoardSide);
            // A block that runs off the bottom has cells past the end of the string; they are
            // skipped here, as the overrun already has its own fault.
            if (cell < drawn.size()) drawn[cell] = CodeOf(block.btype);
        }
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        // Unknown codes were named above and are passed over. Only the first differing cell is
        // reported, since one broken block can upset many cells.
        if (drawn[i] != cells[i] && KnownCode(cells[i])) {
            faults.push_back("cell " + std::to_string(i) + " breaks a block: '" + std::string(1, cells[i]) +
                             "' where the blocks give '" + std::string(1, drawn[i]) + "'");
            break;
        }
    }
}

}  // namespace

// A breadth-first walk from `start` that follows only slides lowering the distance by one. From
// distance 3 it visits positions at 2, then 1, and marks each block that makes such a slide.
// Blocks left unmarked, other than the bee, are blanked out of the board string.
EssentialPuzzle EssentialOf(const Board& board, const Cluster& cluster, State start) {
    // Walk every optimal line of play at once: from a position at distance d, each slide to a
    // position at distance d - 1 belongs to some optimal solution.
    std::vector<char> moved(Board::kMaxPieces, 0), seen(cluster.Size(), 0);
    std::vector<uint32_t> open;
    const uint32_t from = cluster.IndexOf(start);
    // If `start` is not in the cluster or has no positive distance, nothing is walked and every
    // block except the bee counts as idle.
    if (from != StateTable::kMissing && cluster.DistanceAt(from) > 0) {
        open.push_back(from);
        seen[from] = 1;
    }
    for (size_t head = 0; head < open.size(); ++head) {
        const int d = cluster.DistanceAt(open[head]);
        board.ForEachMove(cluster.StateAt(open[head]), [&](State next, int piece, int offset) {
            const uint32_t to = cluster.IndexOf(next);
            if (to == StateTable::kMissing || cluster.DistanceAt(to) != d - 1) return false;
            // The block is marked before the `seen` test, because a different block may lead into
            // a position already queued by another line of play. ToMove gives the block number,
            // which is also what Place takes below.
            moved[board.ToMove(piece, offset).block] = 1;
            // Positions at distance 0 end a line and are not expanded; `seen` keeps a position
            // shared by several lines from being queued again.
            if (d - 1 > 0 && !seen[to]) {
                seen[to] = 1;
                open.push_back(to);
            }
            return false;
        });
    }
    EssentialPuzzle puzzle;
    puzzle.board = board.ToBoardString(start);
    for (int e = 0; e < board.Count(); ++e) {
        const PiecePlace p = board.Place(start, e);
        if (p.bee || moved[e]) continue;  // the bee always flies out at the end
        ++puzzle.idleBlocks;
        for (int c = 0; c < p.length; ++c) {
            puzzle.board[(p.y + (p.horizontal ? 0 : c)) * kBoardSide + p.x + (p.horizontal ? c : 0)] =
                kEmptyCellCode;
        }
    }
    return puzzle;
}

// Judges every move against the starting position, not the position it is played from. With the
// bee at row 0, column 3, a horizontal block at row 2 covering columns 2 and 3 is in the way, so
// moving it does not count as clearing a path.
SolutionShape ShapeOf(const Board& board, const std::vector<StoredMove>& moves) {
    const State start = board.Start();
    PiecePlace bee;
    for (int e = 0; e < board.Count(); ++e) {
        if (board.Place(start, e).bee) bee = board.Place(start, e);
    }
    std::vector<int> count(board.Count(), 0);
    SolutionShape shape;
    for (size_t k = 0; k < moves.size(); ++k) {
        const int b = moves[k].block;
        // Stored moves may have been parsed without being legal, so block numbers that are not on
        // the board are ignored rather than used as an index.
        if (b < 0 || b >= board.Count()) continue;
        if (count[b]++ == 0) ++shape.blocksMoved;
        shape.mostMovesOfOneBlock = std::max(shape.mostMovesOfOneBlock, count[b]);
        const PiecePlace p = board.Place(start, b);
        const bool inTheWay = p.horizontal && p.y > bee.y && p.x <= bee.x && bee.x < p.x + p.length;
        // The bee's last slide is its flight; any earlier move of it, or of a block out of its way,
        // only makes room for something else.
        if (!inTheWay && !(p.bee && k + 1 == moves.size())) shape.clearsAPath = true;
    }
    return shape;
}

// 8 moves need 300 positions, 20 need 780 and 39 need 1540. A solution that could not be read has
// length -1 and so falls under the 0 case.
uint32_t ReachableFloor(int storedMoves) {
    if (storedMoves < 8) return 0;
    return static_cast<uint32_t>(kFloorAtEight + kFloorPerMove * (storedMoves - 8));
}

// Whole-number division raises the cap by one every eight levels: 7 blocks for levels 3 to 10, 8
// from level 11, and 14 at level 60. The max keeps levels 1 and 2 at 7.
int TeachingBlockCap(int level) {
    return kMinBlocks + 1 + std::max(0, level - 3) / 8;
}

// Carries on after a fault, so one level can report several. Steps that need a playable board are
// skipped without one, and their results keep the defaults of LevelCheck.
LevelCheck CheckLevel(std::string_view level, bool solve, bool cluster, bool measure) {
    LevelCheck check;
    std::vector<std::string>& faults = check.faults;
    if (level.find('|') == std::string_view::npos) {
        faults.push_back("no '|' between the board and the stored solution");
    }
    const LevelParts parts = SplitLevel(level);
    const BlockData data = DecodeLevel(level);
    check.blocks = static_cast<int>(data.blocks.size());
    int beeNumber = -1;
    for (int k = 0; k < check.blocks; ++k) {
        // Solutions name blocks by their place in data.blocks, so the bee's number is found by
        // matching its pointer; the replay needs it to judge the last move.
        if (data.blocks[k].get() == data.bee) beeNumber = k;
    }
    CheckCells(parts.board, data, faults);
    if (check.blocks < kMinBlocks || check.blocks > kMaxBlocks) {
        faults.push_back(Count(check.blocks, "block") + ", not 6 to 16");
    }

    // Shared by ToBoard, ParseSolution and Apply; each message is put into a fault before the next
    // call can overwrite it.
    std::string error;
    const std::optional<Board> board = ToBoard(data, &error);
    if (!board) {
        faults.push_back("board cannot be played: " + error);
    } else {
        check.beeRow = data.bee->pos.y;
        if (data.bee->pos.x != kBeeColumn) {
            faults.push_back("the bee stands in column " + std::to_string(data.bee->pos.x));
        }
        if (board->EscapeBarred(board->Start())) faults.push_back("a vertical block stands below the bee");
        if (CheckIsPass(data)) faults.push_back("passed at the start");
    }

    const std::optional<std::vector<StoredMove>> moves = ParseSolution(parts.solution, &error);
    if (!moves) {
        faults.push_back(error);
    } else {
        check.storedMoves = static_cast<int>(moves->size());
        if (check.storedMoves < kMinMoves || check.storedMoves > kMaxMoves) {
            faults.push_back("stored solution has " + Count(check.storedMoves, "move") + ", not 3 to 39");
        }
        if (board) {
            State state = board->Start();
            bool legal = true;
            for (size_t k = 0; k < moves->size() && legal; ++k) {
                // Each move is applied to the position the previous one left. After an illegal
                // move there is no such position, so the replay stops and the ending is not
                // judged.
                const std::optional<State> next = board->Apply(state, (*moves)[k], &error);
                if (!next) {
                    faults.push_back("stored move " + std::to_string(k + 1) + " is illegal: " + error);
                    legal = false;
                } else {
                    state = *next;
                }
            }
            if (legal &&
                (moves->empty() || moves->back().block != beeNumber || moves->back().cell != kBeeExitCell)) {
                faults.push_back("stored solution does not end with the bee's move to cell 27");
            }
        }
    }

    if (board && solve) {
        Solver solver;
        const std::optional<Solution> solution = solver.Solve(*board);
        if (solution) {
            check.optimalMoves = static_cast<int>(solution->moves.size());
        } else {
            faults.push_back("the bee can never get out");
        }
    }
    // One exploration serves both the name and the measures. Position 0 is the start, so a
    // distance above 0 means that the level can be solved and is not over yet.
    if (board && (cluster || measure)) {
        Cluster explored;
        explored.Explore(*board, board->Start());
        if (cluster) check.cluster = ClusterName(*board, explored);
        if (measure && explored.DistanceAt(0) > 0 && !board->EscapeBarred(board->Start())) {
            check.reachable = static_cast<uint32_t>(explored.Size());
            check.essential = EssentialOf(*board, explored, board->Start());
            if (moves) check.shape = ShapeOf(*board, *moves);
        }
    }
    return check;
}

namespace {

// The opening of a full table: few blocks, and each idea on its own before the next comes.
void CheckTeaching(const std::vector<LevelCheck>& checks,
                   const std::function<void(int, std::string)>& fault) {
    // Starts at level 3 because the first two are hand-made and exempt. Besides faulting ideas
    // that come too early, it notes whether each idea comes up at all, and reports a missing one
    // on the level where it was first allowed.
    const int last = std::min<int>(kTeachingLevels, static_cast<int>(checks.size()));
    bool clearingTaught = false, twiceTaught = false;
    for (int n = 3; n <= last; ++n) {
        const LevelCheck& check = checks[n - 1];
        if (check.blocks > TeachingBlockCap(n)) {
            fault(n, Count(check.blocks, "block") + " this early: level " + std::to_string(n) + " may have " +
                         std::to_string(TeachingBlockCap(n)));
        }
        const bool twice = check.shape.mostMovesOfOneBlock >= 2;
        if (n < kFirstClearingLevel && check.shape.clearsAPath) {
            fault(n, "clears a path for a blocker before level " + std::to_string(kFirstClearingLevel));
        }
        if (n < kFirstTwiceLevel && twice) {
            fault(n, "moves a block twice before level " + std::to_string(kFirstTwiceLevel));
        }
        // Only a level that clears a path without moving any block twice shows that idea on its
        // own; one that mixes both does not count as teaching it.
        clearingTaught |= n < kFirstTwiceLevel && check.shape.clearsAPath && !twice;
        twiceTaught |= twice;
    }
    if (last == kTeachingLevels && !clearingTaught) {
        fault(kFirstClearingLevel, "no level from " + std::to_string(kFirstClearingLevel) + " to " +
                                       std::to_string(kFirstTwiceLevel - 1) + " clears a path for a blocker");
    }
    if (last == kTeachingLevels && !twiceTaught) {
        fault(kFirstTwiceLevel, "no level from " + std::to_string(kFirstTwiceLevel) + " to " +
                                    std::to_string(kTeachingLevels) + " moves a block twice");
    }
}

}  // namespace

// Findings on the table as a whole carry level 0. A table of another size still gets the checks
// between levels, but not the limit on short lengths or the teaching rules, which assume the full
// table.
TableCheck CheckTable(const std::vector<std::string_view>& levels) {
    TableCheck table;
    std::function<void(int, std::string)> fault = [&](int level, std::string text) {
        table.faults.push_back({level, std::move(text)});
    };
    const bool full = levels.size() == static_cast<size_t>(kLevelCount);
    if (!full) fault(0, std::to_string(levels.size()) + " levels, not " + std::to_string(kLevelCount));

    // Two levels can only share a cluster when they have the same blocks on the same lines, so only
    // those few are explored.
    std::map<std::vector<std::pair<int, int>>, std::vector<int>> byShape;
    std::map<std::string, int> byEssential;
    std::map<int, int> perShortLength;
    // Each level's own check stands alone: they run side by side, the table rules after.
    std::vector<LevelCheck>& checks = table.levels;
    // Sized before any thread starts: each worker writes only its own element, and the vector must
    // not move its storage meanwhile.
    checks.resize(levels.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker; the first index past the
        // end stops that worker.
        for (size_t i; (i = next++) < levels.size();) checks[i] = CheckLevel(levels[i], true, false, true);
    };
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0, which the clamp turns into 1. Counting starts at 1
    // because the calling thread works too, so four cores start three extra threads.
    for (unsigned t = 1; t < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < levels.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const LevelCheck& check = checks[i];
        for (const std::string& f : check.faults) fault(n, f);
        if (check.beeRow >= 0 && check.beeRow < 4) ++table.beeRows[check.beeRow];
        // An unsolved level has optimum -1, which any stored length would exceed, hence the first
        // test.
        if (check.optimalMoves >= 0 && check.storedMoves > check.optimalMoves) {
            table.notes.push_back({n, "stored solution has " + std::to_string(check.storedMoves) +
                                          " moves, the optimum is " + std::to_string(check.optimalMoves)});
        }
        if (i > 0 && check.storedMoves >= 0 && checks[i - 1].storedMoves > check.storedMoves) {
            fault(n, "stored solution is shorter than the level before (" +
                         std::to_string(check.storedMoves) + " < " +
                         std::to_string(checks[i - 1].storedMoves) + ")");
        }
        // The counter stands last in the condition so that only short lengths are counted.
        // Comparing with exactly 16 gives one fault per length, on the level that goes over, not
        // on every later one.
        if (full && check.storedMoves >= 0 && check.storedMoves < kShortRun &&
            ++perShortLength[check.storedMoves] == kMaxShortRun + 1) {
            fault(n, "the " + std::to_string(kMaxShortRun + 1) + "th level of " +
                         std::to_string(check.storedMoves) + " moves: lengths under " +
                         std::to_string(kShortRun) + " hold at most " + std::to_string(kMaxShortRun) +
                         " levels");
        }
        // Levels with faults of their own are left out of the comparisons below. Faults just added
        // by table rules do not count here: a level shorter than its predecessor is still
        // compared.
        if (!check.faults.empty()) continue;
        if (check.essential) {
            // emplace keeps the existing entry, so every later repeat names the first level with
            // that essential board.
            const auto [at, fresh] = byEssential.emplace(check.essential->board, n);
            if (!fresh) {
                fault(n, "plays as level " + std::to_string(at->second) +
                             " does: the same puzzle once the blocks that never move are taken away");
            }
        }
        if (check.reachable < ReachableFloor(check.storedMoves)) {
            fault(n, "only " + std::to_string(check.reachable) + " positions can be reached; " +
                         std::to_string(check.storedMoves) + " moves need " +
                         std::to_string(ReachableFloor(check.storedMoves)));
        }
        // Sliding never changes a horizontal block's row or a vertical block's column. The pairs
        // are sorted because slides can change the order in which blocks are decoded.
        std::vector<std::pair<int, int>> shape;
        for (const auto& block : DecodeLevel(levels[i]).blocks) {
            shape.emplace_back(static_cast<int>(block->btype),
                               block->IsHorizontal() ? block->pos.y : block->pos.x);
        }
        std::sort(shape.begin(), shape.end());
        byShape[shape].push_back(static_cast<int>(i));
    }
    if (full) CheckTeaching(checks, fault);
    for (const auto& [shape, group] : byShape) {
        if (group.size() < 2) continue;
        std::map<std::string, int> seen;
        for (int i : group) {
            // The first pass did not ask for cluster names, so only levels that share a shape pay
            // for this second exploration.
            const std::string name = CheckLevel(levels[i], false, true).cluster;
            const auto [at, fresh] = seen.emplace(name, i + 1);
            if (!fresh) fault(i + 1, "in the same cluster as level " + std::to_string(at->second));
        }
    }
    // Rules ran one after another over the table; the stable sort brings each level's faults
    // together while keeping the order in which they were found.
    std::stable_sort(table.faults.begin(), table.faults.end(),
                     [](const LevelFinding& a, const LevelFinding& b) { return a.level < b.level; });
    return table;
}

}  // namespace ChallengeUnblockPuzzleEscape
