// Fuzz target: the sliding-block level decoder and the help lookup, on the input as a level
// string, and on a shipped level's stored line with a board decoded from the input (the player
// "off the line"). Help is empty or one move of a block that exists, to a cell on the board.
#include "fuzz/fuzz_target.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/level_help.h"
#include "games/challenge/unblock_puzzle_escape/puzzle_log.h"

using namespace ChallengeUnblockPuzzleEscape;

namespace {
void CheckHelp(const std::vector<int>& help, const BlockData& board) {
    if (help.empty()) return;
    fuzz::Require(help.size() == 4, "a help move has four numbers");
    fuzz::Require(help[0] >= 0 && (size_t)help[0] < board.blocks.size(),
                  "the help moves a block of the board");
    fuzz::Require(help[1] >= 0 && help[1] < kBoardSide && help[2] >= 0 && help[2] < kBoardSide + 2,
                  "the help's target is on the board (or the bee's way out)");
    fuzz::Require(help[3] >= kHelpLeft && help[3] <= kHelpDown, "a help direction");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetLogSink([](const std::string&) {});
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    LevelHelp help;
    if (data[0] % 2 == 0) {
        BlockData board = DecodeLevel(text);
        CheckHelp(help.GetLevelHelp(text, board), board);
    } else {
        std::string_view level = LevelData::data[data[0] % LevelData::data.size()];
        BlockData board = DecodeLevel(std::string(text.substr(0, kBoardCells)) + "|");
        CheckHelp(help.GetLevelHelp(level, board), board);
    }
    return 0;
}
