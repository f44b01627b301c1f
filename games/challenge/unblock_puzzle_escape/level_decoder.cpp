// Turns the 36 board characters into the block list, numbering blocks by their first cell.
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"

#include <bitset>
#include <optional>

#include "games/challenge/unblock_puzzle_escape/level_format.h"

namespace ChallengeUnblockPuzzleEscape {

namespace {

std::optional<Block::BlockType> TypeOfCode(char code) {
    const int i = CellCodeIndex(code);
    if (i < 0) return std::nullopt;
    return static_cast<Block::BlockType>(i);
}

}  // namespace

BlockData DecodeLevel(std::string_view level) {
    const std::string_view board = SplitLevel(level).board.substr(0, kBoardCells);
    // Cells past the board are remembered too, so a block hanging off the bottom stays one block.
    std::bitset<kBoardCells + 2 * kBoardSide> covered;
    BlockData data;
    for (int i = 0; i < static_cast<int>(board.size()); ++i) {
        if (covered[i]) continue;
        const std::optional<Block::BlockType> type = TypeOfCode(board[i]);
        if (!type) continue;
        auto block = std::make_unique<Block>(*type, GridPos{i % kBoardSide, i / kBoardSide}, i);
        const int step = block->IsHorizontal() ? 1 : kBoardSide;
        for (int k = 0; k < block->Length(); ++k) covered[i + k * step] = true;
        if (*type == Block::BlockType::BEE) data.bee = block.get();
        data.blocks.push_back(std::move(block));
    }
    return data;
}

}  // namespace ChallengeUnblockPuzzleEscape
