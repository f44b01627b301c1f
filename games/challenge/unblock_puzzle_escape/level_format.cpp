// Base-36 digits and splitting a level string into its board and its stored moves.
#include "games/challenge/unblock_puzzle_escape/level_format.h"

namespace ChallengeUnblockPuzzleEscape {

int Convert36ToInt(char chr) {
    // Everything above "9" takes the letter branch, so "A" (65) gives -22 and "{" gives 36.
    return chr <= '9' ? chr - 48 : chr - 87;
}

std::optional<int> Base36Digit(char chr) {
    // The range test has to come before the conversion, which would return a number for a bad
    // character too.
    if ((chr >= '0' && chr <= '9') || (chr >= 'a' && chr <= 'z')) return Convert36ToInt(chr);
    return std::nullopt;
}

char Base36Char(int value) {
    // The value is not checked: 27 gives "r", but 36 would give "{", which Base36Digit rejects.
    return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
}

// Both parts are views into the caller's text, which must outlive them. The cut is at the first
// bar; a second one stays in the solution, where ParseSolution rejects it.
LevelParts SplitLevel(std::string_view level) {
    const size_t bar = level.find('|');
    if (bar == std::string_view::npos) return {level, {}};
    return {level.substr(0, bar), level.substr(bar + 1)};
}

std::optional<std::vector<StoredMove>> ParseSolution(std::string_view solution, std::string* error) {
    // An even length guarantees that solution[i + 1] exists in the loop below. Empty text passes
    // and gives an empty list of moves.
    if (solution.size() % 2 != 0) {
        if (error) {
            *error = "stored solution has an odd number of digits (" + std::to_string(solution.size()) + ")";
        }
        return std::nullopt;
    }
    std::vector<StoredMove> moves;
    for (size_t i = 0; i < solution.size(); i += 2) {
        const std::optional<int> block = Base36Digit(solution[i]);
        const std::optional<int> cell = Base36Digit(solution[i + 1]);
        if (!block || !cell) {
            if (error) {
                *error = "stored move " + std::to_string(i / 2 + 1) + " \"" +
                         std::string(solution.substr(i, 2)) + "\" is not two base-36 digits";
            }
            return std::nullopt;
        }
        moves.push_back({*block, *cell});
    }
    return moves;
}

std::string EncodeSolution(const std::vector<StoredMove>& moves) {
    std::string text;
    for (const StoredMove& move : moves) {
        text += Base36Char(move.block);
        text += Base36Char(move.cell);
    }
    return text;
}

}  // namespace ChallengeUnblockPuzzleEscape
