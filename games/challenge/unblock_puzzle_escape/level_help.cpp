// Finding the next help move: the stored line where the board is on it, the solver where it is not.
#include "games/challenge/unblock_puzzle_escape/level_help.h"

#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/puzzle_log.h"

namespace ChallengeUnblockPuzzleEscape {

namespace {

// Returns the same empty answer as a board whose bee is already out; the log line is what tells
// the two apart.
std::vector<int> Fail(const std::string& why) {
    LogError("GetLevelHelp: " + why);
    return {};
}

}  // namespace

// The level is recorded before anything can fail, so a bad level is parsed once and later calls
// repeat the stored error.
void LevelHelp::Prepare(std::string_view level) {
    mLevel = std::string(level);
    mPrepared = true;
    mError.clear();
    mBoard.reset();
    mMoves.clear();
    mLine.clear();

    std::string error;
    mBoard = ToBoard(DecodeLevel(level), &error);
    if (!mBoard) {
        mError = "level board is unusable: " + error;
        return;
    }
    std::optional<std::vector<StoredMove>> moves = ParseSolution(SplitLevel(level).solution, &error);
    if (!moves) {
        mError = error;
        return;
    }
    State state = mBoard->Start();
    // The start goes in first and one position follows per move, so the line ends up one longer
    // than the move list.
    mLine.push_back(state);
    for (size_t k = 0; k < moves->size(); ++k) {
        const std::optional<State> next = mBoard->Apply(state, (*moves)[k], &error);
        if (!next) {
            mError = "stored move " + std::to_string(k + 1) + " is illegal: " + error;
            mLine.clear();
            return;
        }
        state = *next;
        mLine.push_back(state);
    }
    // Filled only once the whole line has been replayed, so each k below mMoves.size() is also a
    // valid index into mLine.
    mMoves = std::move(*moves);
}

// A block slides along one axis, so at most one of the comparisons decides. Block 3 at column 2,
// row 2 with cell 13 gives column 1, row 2, hence [3, 1, 2, 0]. The entry must not be empty;
// ToPieces has ruled that out by the time this is called.
std::vector<int> LevelHelp::Answer(const StoredMove& move, const BlockData& data) const {
    const Block& block = *data.blocks[move.block];
    const int x = move.cell % kBoardSide;
    const int y = move.cell / kBoardSide;
    const int direction = y > block.pos.y   ? kHelpDown
                          : y < block.pos.y ? kHelpUp
                          : x > block.pos.x ? kHelpRight
                                            : kHelpLeft;
    return {move.block, x, y, direction};
}

std::vector<int> LevelHelp::GetLevelHelp(std::string_view level, const BlockData& data) {
    // The flag matters on the first call: an empty level would equal the initial mLevel and leave
    // mBoard unset.
    if (!mPrepared || level != mLevel) Prepare(level);
    if (!mError.empty()) return Fail(mError);

    std::string error;
    const std::optional<std::vector<PiecePlace>> pieces = ToPieces(data, &error);
    if (!pieces) return Fail(error);
    const std::optional<State> now = mBoard->StateOf(*pieces, &error);
    if (!now) return Fail("board does not fit the level: " + error);

    // Tested before the stored line, so a player who cleared the column in another way still gets
    // the bee's flight.
    if (mBoard->IsPassed(*now)) {
        if (mBoard->BeeAtExit(*now)) return {};
        if (mBoard->EscapeBarred(*now)) return Fail("a vertical block stands below the bee");
        return Answer(mBoard->EscapeMove(), data);
    }
    // The last position of mLine is not searched, since no stored move follows it.
    for (size_t k = mMoves.size(); k-- > 0;) {
        if (mLine[k] == *now) return Answer(mMoves[k], data);
    }
    const std::optional<Solution> solution = mSolver.Solve(*mBoard, *now);
    if (!solution) return Fail("the bee cannot get out from this board");
    // Passed boards have returned above, so the solver is asked only about boards that still need
    // a move.
    return Answer(solution->moves.front(), data);
}

}  // namespace ChallengeUnblockPuzzleEscape
