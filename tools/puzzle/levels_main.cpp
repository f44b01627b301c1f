// puzzle_levels: prints the level strings of the table, level 1 first, one a line.
#include <iostream>

#include "games/challenge/unblock_puzzle_escape/level_data.h"

int main() {
    for (std::string_view level : ChallengeUnblockPuzzleEscape::LevelData::data) std::cout << level << '\n';
    return 0;
}
