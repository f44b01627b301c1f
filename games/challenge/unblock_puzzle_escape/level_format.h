// The level string format: 36 board cells, "|", then two base-36 digits per stored move.
#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ChallengeUnblockPuzzleEscape {

// The rules of the format, in one place: the decoder, the validator, the solver's board model and
// the tests all read them from here.
constexpr int kBoardSide = 6;
constexpr int kBoardCells = kBoardSide * kBoardSide;
// At most this many blocks on a board (the solver packs a board position into 16 blocks of 3 bits).
constexpr int kMaxBlocks = 16;

// What a board character says about the block covering that cell. The order is the order of
// Block::BlockType (H2, H3, V2, V3, BEE); the bee is a vertical block of two.
struct CellCode {
    char code;
    bool horizontal;
    int length;
    bool bee;
};
inline constexpr CellCode kCellCodes[] = {
    {'2', true, 2, false},  {'3', true, 3, false}, {'B', false, 2, false},
    {'C', false, 3, false}, {'X', false, 2, true},
};
// An empty cell; any character that is no cell code reads as empty too.
inline constexpr char kEmptyCellCode = '.';

// The index of `code` in kCellCodes, or -1 for an empty cell.
constexpr int CellCodeIndex(char code) {
    for (int i = 0; i < static_cast<int>(std::size(kCellCodes)); ++i)
        if (kCellCodes[i].code == code) return i;
    return -1;
}
// The character of a block of this shape.
constexpr char CellCodeOf(bool horizontal, int length, bool bee) {
    for (const CellCode& c : kCellCodes)
        if (c.bee == bee && (bee || (c.horizontal == horizontal && c.length == length))) return c.code;
    return kEmptyCellCode;
}

// One move of a stored solution: the block (numbered by its first cell in reading order) and the
// cell its first cell ends on.
struct StoredMove {
    int block = 0;
    int cell = 0;

    bool operator==(const StoredMove&) const = default;
};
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
