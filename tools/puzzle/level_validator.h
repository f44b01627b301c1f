// Checking level strings and whole level tables, naming each bad level and what is wrong with it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/solver/board.h"
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"

namespace ChallengeUnblockPuzzleEscape {

// The puzzle a position really is: the board without the blocks that no optimal solution moves.
// Two levels with the same essential board play the same, whatever stands idle around it.
struct EssentialPuzzle {
    std::string board;   // 36 cells in the level format, idle blocks left out
    int idleBlocks = 0;  // blocks no optimal solution moves
};

// `cluster` must be the explored cluster of `start` on `board`.
EssentialPuzzle EssentialOf(const Board& board, const Cluster& cluster, State start);

// What a stored solution asks of the player besides its length.
struct SolutionShape {
    int blocksMoved = 0;          // distinct blocks, the bee included
    int mostMovesOfOneBlock = 0;  // 2 or more: some block has to move twice
    bool clearsAPath = false;     // it moves a block that does not stand in the bee's way at the start
};

SolutionShape ShapeOf(const Board& board, const std::vector<StoredMove>& moves);

// The fewest positions a level of this stored length must let the player reach (0 below 8 moves):
// a long solution through a handful of positions is a forced sequence, not a puzzle.
uint32_t ReachableFloor(int storedMoves);

// The first levels teach: few blocks, and one new idea at a time. Level n (3 to kTeachingLevels)
// may have at most this many blocks, the bee included.
inline constexpr int kTeachingLevels = 60;
int TeachingBlockCap(int level);
// Levels before this one move only blocks that stand in the bee's way, each once; levels before
// kFirstTwiceLevel move no block twice.
inline constexpr int kFirstClearingLevel = 8;
inline constexpr int kFirstTwiceLevel = 16;
// No stored length under kShortRun moves may hold more than kMaxShortRun levels.
inline constexpr int kShortRun = 10;
inline constexpr int kMaxShortRun = 15;

struct LevelFinding {
    int level = 0;  // from 1
    std::string text;
};

// What one level string looks like once checked.
struct LevelCheck {
    std::vector<std::string> faults;
    int blocks = 0;
    int beeRow = -1;        // -1 without a usable bee
    int storedMoves = -1;   // -1 when the stored solution cannot be read
    int optimalMoves = -1;  // -1 when the board cannot be solved or was not solved
    std::string cluster;    // name of the level's cluster, when it was asked for and the board is sound
    // With `measure` and a sound, solvable level: the cluster's size, the essential board and what
    // the stored solution asks.
    uint32_t reachable = 0;
    std::optional<EssentialPuzzle> essential;
    SolutionShape shape;
};

// Format and rules of one level: whole blocks on the board, 6 to 16 of them, one bee in column 3
// with nothing vertical below it, not passed at the start, and a stored solution of 3 to 39 legal
// slides that ends with the bee on cell 27. With `solve`, also the optimal length; with `cluster`,
// the cluster's name; with `measure`, the cluster's size, the essential puzzle and the solution's shape.
LevelCheck CheckLevel(std::string_view level, bool solve, bool cluster, bool measure = false);

struct TableCheck {
    std::vector<LevelFinding> faults;
    std::vector<LevelFinding> notes;  // sound but worth knowing: a stored solution longer than needed
    std::array<int, 4> beeRows{};     // levels per starting row of the bee
    std::vector<LevelCheck> levels;   // each level's own check and measures, level 1 first
};

// Every level on its own, then the table: 997 levels, lengths never falling, no two levels of one
// cluster or of one essential puzzle, a reachable-position floor for 8 moves and more, short
// lengths that do not run on, and first levels that teach (few blocks, one idea at a time; the two
// hand-made levels excepted). Stored solutions longer than the optimum are notes, not faults.
TableCheck CheckTable(const std::vector<std::string_view>& levels);

}  // namespace ChallengeUnblockPuzzleEscape
