// Builds the characters an idiom level offers, shared by the rules object and the content checks.
#include "games/challenge/guess_the_idiom/level_offer.h"

#include <algorithm>
#include <set>

namespace GuessTheIdiom {

std::vector<std::string> SplitCharacters(std::string_view list) {
    std::vector<std::string> out;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view piece = list.substr(0, comma);
        if (!piece.empty()) out.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return out;
}

int DifficultyNumber(std::string_view label) {
    if (label == "简单") return 1;
    if (label == "一般") return 2;
    return 3;
}

std::vector<std::string> LevelOffer(const IdiomGrid& grid, int level) {
    const int count = static_cast<int>(grid.size());
    level = std::clamp(level, 1, count);
    const IdiomRow& row = grid[static_cast<size_t>(level - 1)];
    const size_t slotCount = 20 + 4 * static_cast<size_t>(DifficultyNumber(row[ColDiffLabel]));
    const std::vector<std::string> answer = SplitCharacters(row[ColAnswer]);
    const std::set<std::string> excluded(answer.begin(), answer.end());

    std::vector<std::string> slots;
    slots.reserve(slotCount);
    // Every answer character gets its own slot, a repeated one too, so each can be tapped.
    for (const std::string& c : answer)
        if (slots.size() < slotCount) slots.push_back(c);
    // Candidates equal to an answer character are skipped (the answer already offers them);
    // a candidate listed twice is offered twice.
    auto fill = [&](std::string_view candidates) {
        for (const std::string& c : SplitCharacters(candidates)) {
            if (slots.size() >= slotCount) return;
            if (!excluded.count(c)) slots.push_back(c);
        }
    };
    fill(row[ColCandidates]);
    // Normal and hard levels need more than their own list and borrow from the next level's.
    // The last level has no next row; its list is one short of its 24 slots, so the table is
    // read as a ring and it borrows from level 1 (剑, none of whose characters is in 骄兵必败).
    if (slots.size() < slotCount) fill(grid[static_cast<size_t>(level % count)][ColCandidates]);
    return slots;
}

}  // namespace GuessTheIdiom
