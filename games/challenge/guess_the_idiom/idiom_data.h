// The idiom game's level table: one read-only row of five text columns per level.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace GuessTheIdiom {

// Column positions within a row.
enum IdiomColumn : std::size_t {
    ColDiffLabel = 0,  // "简单", "一般" or "困难", shown to the player as it is
    ColPictureId,      // three digits, the file name of the level's picture
    ColCandidates,     // 20 single characters joined by ",": the distractors
    ColAnswer,         // the idiom's four characters joined by ","
    ColExplanation,    // one sentence of at most 30 characters, shown by the hint
};

inline constexpr std::size_t kIdiomColumnCount = 5;
inline constexpr std::size_t kIdiomLevelCount = 161;

using IdiomRow = std::array<std::string_view, kIdiomColumnCount>;
using IdiomGrid = std::array<IdiomRow, kIdiomLevelCount>;

class IdiomData {
  public:
    // Row r is level r + 1, so the game's level count is the size of the grid. The texts are UTF-8
    // literals with static storage: views into them stay valid for the whole run.
    static const IdiomGrid& getIdiomList();
};

}  // namespace GuessTheIdiom
