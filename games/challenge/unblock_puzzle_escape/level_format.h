// The level string format: 36 board cells, "|", then two base-36 digits per stored move.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board.h"

namespace ChallengeUnblockPuzzleEscape {

constexpr int kBoardSide = 6;
constexpr int kBoardCells = kBoardSide * kBoardSide;
// Cell the bee's first cell ends on when it flies out: column 3, row 4.
constexpr int kBeeExitCell = 27;

// The character code minus 48 up to "9", otherwise minus 87: "a" is 10, "z" 35. Characters outside
// 0-9 and a-z give values outside 0-35; use Base36Digit to reject them.
int Convert36ToInt(char chr);
std::optional<int> Base36Digit(char chr);
char Base36Char(int value);  // 0-35

struct LevelParts {
    std::string_view board;     // text before "|" (the whole string when there is none)
    std::string_view solution;  // text after "|"
};
LevelParts SplitLevel(std::string_view level);

// Nothing, with the reason in `error`, when the text has an odd length or a character that is no
// base-36 digit.
std::optional<std::vector<StoredMove>> ParseSolution(std::string_view solution, std::string* error = nullptr);
std::string EncodeSolution(const std::vector<StoredMove>& moves);

}  // namespace ChallengeUnblockPuzzleEscape
