// The pass test on decoded blocks.
#include "games/challenge/unblock_puzzle_escape/level_pass.h"

namespace ChallengeUnblockPuzzleEscape {

// Decides whether the bee's column is open below it; a horizontal block of length 2 at column 2
// covers columns 2 and 3, so it bars a bee in column 3.
bool CheckIsBlockBee(const Block& block, const Block& bee) {
    if (block.pos.y <= bee.pos.y || !block.IsHorizontal()) return false;
    return bee.pos.x >= block.pos.x && bee.pos.x < block.pos.x + block.Length();
}

bool CheckIsPass(const BlockData& data) {
    if (!data.bee) return false;
    for (const auto& block : data.blocks) {
        if (block && CheckIsBlockBee(*block, *data.bee)) return false;
    }
    return true;
}

}  // namespace ChallengeUnblockPuzzleEscape
