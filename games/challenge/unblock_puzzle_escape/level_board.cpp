// Converting decoded blocks to solver pieces.
#include "games/challenge/unblock_puzzle_escape/level_board.h"

namespace ChallengeUnblockPuzzleEscape {

// Pushes one piece per entry, so piece k always describes data.blocks[k]; callers rely on this
// when they use a piece number as an index into the blocks.
std::optional<std::vector<PiecePlace>> ToPieces(const BlockData& data, std::string* error) {
    std::vector<PiecePlace> pieces;
    for (const auto& block : data.blocks) {
        if (!block) {
            if (error) *error = "not block";
            return std::nullopt;
        }
        pieces.push_back({block->IsHorizontal(), block->Length(), block->pos.x, block->pos.y,
                          block->btype == Block::BlockType::BEE});
    }
    return pieces;
}

std::optional<Board> ToBoard(const BlockData& data, std::string* error) {
    const std::optional<std::vector<PiecePlace>> pieces = ToPieces(data, error);
    // The reason is already in `error`, written by ToPieces, so this just passes the failure on.
    if (!pieces) return std::nullopt;
    return Board::Create(*pieces, error);
}

}  // namespace ChallengeUnblockPuzzleEscape
