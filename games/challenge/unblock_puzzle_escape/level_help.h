// The help lookup: the next move to show for the board as it stands, following the stored solution.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/block_data.h"
#include "games/challenge/unblock_puzzle_escape/solver/board.h"
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"

namespace ChallengeUnblockPuzzleEscape {

// Direction codes of a help move.
enum HelpDirection { kHelpLeft = 0, kHelpRight = 1, kHelpUp = 2, kHelpDown = 3 };

// Owned by the game's progress object for as long as the game runs. It remembers the stored line of
// the last level asked about (the position before every stored move) and a solver with warm buffers.
//
// How it keeps its place: a stored move may move a block that moved before, so the blocks alone do
// not say how far the player got; the whole position does. The board is matched against the stored
// line, and of the stored positions equal to it the latest one wins. Following the hint therefore
// always lands on a later stored position, so help walks the stored order, never offers a move that
// was already made, and needs no resetting when the level is restarted.
class LevelHelp {
  public:
    // [block number, target column, target row, direction] for the board `data` of level string
    // `level`, or an empty array when the bee is already out. Off the stored line (the player made
    // other moves) the answer is the first move of an optimal solution from the board as it is; on
    // a passed board it is the bee's flight to the bottom. Bad data gives an empty array and an
    // error line in the log.
    std::vector<int> GetLevelHelp(std::string_view level, const BlockData& data);

  private:
    void Prepare(std::string_view level);
    std::vector<int> Answer(const StoredMove& move, const BlockData& data) const;

    std::string mLevel;
    bool mPrepared = false;
    std::string mError;  // why the level cannot be helped with, if it cannot
    std::optional<Board> mBoard;
    std::vector<StoredMove> mMoves;
    std::vector<State> mLine;  // mLine[k]: the position before stored move k; one more at the end
    Solver mSolver;
};

}  // namespace ChallengeUnblockPuzzleEscape
