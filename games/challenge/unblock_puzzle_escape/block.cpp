// Names of the block types, as the diagnostic log shows them.
#include "games/challenge/unblock_puzzle_escape/block.h"

namespace ChallengeUnblockPuzzleEscape {

const char* BlockTypeName(Block::BlockType type) {
    switch (type) {
        case Block::BlockType::H2:
            return "H2";
        case Block::BlockType::H3:
            return "H3";
        case Block::BlockType::V2:
            return "V2";
        case Block::BlockType::V3:
            return "V3";
        case Block::BlockType::BEE:
            return "BEE";
    }
    return "?";
}

}  // namespace ChallengeUnblockPuzzleEscape
