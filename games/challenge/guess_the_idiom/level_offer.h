// The characters an idiom level offers to build its answer from, in slot order before the shuffle.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "games/challenge/guess_the_idiom/idiom_data.h"

namespace GuessTheIdiom {

// The pieces of a comma-joined column; empty pieces of a malformed row are dropped rather than
// offered as blank buttons.
std::vector<std::string> SplitCharacters(std::string_view list);

// 1 for "简单", 2 for "一般", 3 for any other label.
int DifficultyNumber(std::string_view label);

// The offer of a level (1 to the table's size) of `grid`, unshuffled: the four answer characters,
// then the row's candidates and the next row's, each skipped when it is one of the answer's
// characters, until 20 + 4 x difficulty slots are full. The last row reads the table as a ring
// and borrows from the first. The game shuffles this; content checks read it as it is.
std::vector<std::string> LevelOffer(const IdiomGrid& grid, int level);

}  // namespace GuessTheIdiom
