// The level checks behind puzzle_validate and the table tests.
#include "tools/puzzle/level_validator.h"

#include <algorithm>
#include <map>
#include <optional>

#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"
#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/level_pass.h"
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"

namespace ChallengeUnblockPuzzleEscape {

namespace {

constexpr int kMinBlocks = 6;
constexpr int kMinMoves = 3;
constexpr int kMaxMoves = 39;
constexpr int kBeeColumn = 3;

char CodeOf(Block::BlockType type) { return kCellCodes[static_cast<int>(type)].code; }

std::string Count(int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

bool KnownCode(char code) { return code == kEmptyCellCode || CellCodeIndex(code) >= 0; }

// Faults of the board text itself: the decoded blocks, drawn again, must give back every cell.
void CheckCells(std::string_view text, const BlockData& data, std::vector<std::string>& faults) {
    if (text.size() != kBoardCells) {
        faults.push_back("board has " + Count(static_cast<int>(text.size()), "cell") + ", not 36");
    }
    const std::string_view cells = text.substr(0, kBoardCells);
    int unknown = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (KnownCode(cells[i]) || unknown++ > 0) continue;
        faults.push_back("unknown cell code '" + std::string(1, cells[i]) + "' at cell " + std::to_string(i));
    }
    if (unknown > 1) faults.back() += " (and " + Count(unknown - 1, "more cell") + ")";

    std::string drawn(cells.size(), kEmptyCellCode);
    for (size_t k = 0; k < data.blocks.size(); ++k) {
        const Block& block = *data.blocks[k];
        if (block.IsHorizontal() && block.pos.x + block.Length() > kBoardSide) {
            faults.push_back("block " + std::to_string(k) + " runs past the end of row " +
                             std::to_string(block.pos.y));
        } else if (!block.IsHorizontal() && block.pos.y + block.Length() > kBoardSide) {
            faults.push_back("block " + std::to_string(k) + " runs off the bottom of the board");
        }
        for (int c = 0; c < block.Length(); ++c) {
            const size_t cell = block.index + c * (block.IsHorizontal() ? 1 : kBoardSide);
            if (cell < drawn.size()) drawn[cell] = CodeOf(block.btype);
        }
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        if (drawn[i] != cells[i] && KnownCode(cells[i])) {
            faults.push_back("cell " + std::to_string(i) + " breaks a block: '" + std::string(1, cells[i]) +
                             "' where the blocks give '" + std::string(1, drawn[i]) + "'");
            break;
        }
    }
}

}  // namespace

LevelCheck CheckLevel(std::string_view level, bool solve, bool cluster) {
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
        if (data.blocks[k].get() == data.bee) beeNumber = k;
    }
    CheckCells(parts.board, data, faults);
    if (check.blocks < kMinBlocks || check.blocks > kMaxBlocks) {
        faults.push_back(Count(check.blocks, "block") + ", not 6 to 16");
    }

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
    if (board && cluster) {
        Cluster explored;
        explored.Explore(*board, board->Start());
        check.cluster = ClusterName(*board, explored);
    }
    return check;
}

TableCheck CheckTable(const std::vector<std::string_view>& levels) {
    TableCheck table;
    auto fault = [&](int level, std::string text) { table.faults.push_back({level, std::move(text)}); };
    if (levels.size() != static_cast<size_t>(kLevelCount)) {
        fault(0, std::to_string(levels.size()) + " levels, not " + std::to_string(kLevelCount));
    }

    // Two levels can only share a cluster when they have the same blocks on the same lines, so only
    // those few are explored.
    std::map<std::vector<std::pair<int, int>>, std::vector<int>> byShape;
    std::vector<LevelCheck> checks;
    for (size_t i = 0; i < levels.size(); ++i) {
        checks.push_back(CheckLevel(levels[i], true, false));
        const int n = static_cast<int>(i) + 1;
        const LevelCheck& check = checks.back();
        for (const std::string& f : check.faults) fault(n, f);
        if (check.beeRow >= 0 && check.beeRow < 4) ++table.beeRows[check.beeRow];
        if (check.optimalMoves >= 0 && check.storedMoves > check.optimalMoves) {
            table.notes.push_back({n, "stored solution has " + std::to_string(check.storedMoves) +
                                          " moves, the optimum is " + std::to_string(check.optimalMoves)});
        }
        if (i > 0 && check.storedMoves >= 0 && checks[i - 1].storedMoves > check.storedMoves) {
            fault(n, "stored solution is shorter than the level before (" +
                         std::to_string(check.storedMoves) + " < " +
                         std::to_string(checks[i - 1].storedMoves) + ")");
        }
        if (!check.faults.empty()) continue;
        std::vector<std::pair<int, int>> shape;
        for (const auto& block : DecodeLevel(levels[i]).blocks) {
            shape.emplace_back(static_cast<int>(block->btype),
                               block->IsHorizontal() ? block->pos.y : block->pos.x);
        }
        std::sort(shape.begin(), shape.end());
        byShape[shape].push_back(static_cast<int>(i));
    }
    for (const auto& [shape, group] : byShape) {
        if (group.size() < 2) continue;
        std::map<std::string, int> seen;
        for (int i : group) {
            const std::string name = CheckLevel(levels[i], false, true).cluster;
            const auto [at, fresh] = seen.emplace(name, i + 1);
            if (!fresh) fault(i + 1, "in the same cluster as level " + std::to_string(at->second));
        }
    }
    return table;
}

}  // namespace ChallengeUnblockPuzzleEscape
