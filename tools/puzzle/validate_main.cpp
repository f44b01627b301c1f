// puzzle_validate: checks the level table (or a file of level strings) and names every bad level.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "tools/puzzle/level_validator.h"

using namespace ChallengeUnblockPuzzleEscape;

namespace {

// Takes the vector by value, so the sort leaves the caller's order alone. For an even count it
// returns the upper of the two middle values: 1, 2, 3, 4 gives index 2, which is 3. An empty
// vector gives 0.
int Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Per stored length: how many levels, their reachable positions, blocks and idle blocks.
void PrintFigures(const TableCheck& check) {
    // The map sorts the rows by length and points into check.levels, which outlives it. A key
    // appears only together with its first level, so no group is empty and the min_element and
    // max_element results below can be dereferenced.
    std::map<int, std::vector<const LevelCheck*>> byLength;
    for (const LevelCheck& level : check.levels) byLength[level.storedMoves].push_back(&level);
    std::cout
        << "moves levels  reachable(min/median/max, floor)  blocks(median)  idle(median)  moved(median)\n";
    for (const auto& [length, group] : byLength) {
        std::vector<int> reachable, blocks, idle, moved;
        for (const LevelCheck* level : group) {
            reachable.push_back(static_cast<int>(level->reachable));
            blocks.push_back(level->blocks);
            // A level without an essential result counts as 0 idle blocks and still takes part in
            // the median.
            idle.push_back(level->essential ? level->essential->idleBlocks : 0);
            moved.push_back(level->shape.blocksMoved);
        }
        std::cout << length << "\t" << group.size() << "\t"
                  << *std::min_element(reachable.begin(), reachable.end()) << " / " << Median(reachable)
                  << " / " << *std::max_element(reachable.begin(), reachable.end()) << ", "
                  << ReachableFloor(length) << "\t" << Median(blocks) << "\t" << Median(idle) << "\t"
                  << Median(moved) << "\n";
    }
    std::vector<int> idleFirst;
    for (size_t i = 0; i < check.levels.size() && i < 100; ++i) {
        idleFirst.push_back(check.levels[i].essential ? check.levels[i].essential->idleBlocks : 0);
    }
    std::cout << "levels 1-100: median " << Median(idleFirst) << " idle blocks\n";
}

}  // namespace

int main(int argc, char** argv) {
    bool figures = false;
    // Recognised only as the first argument. Shifting argc and argv leaves FILE in argv[1] either
    // way: "--figures a.txt" goes from argc 3 to 2.
    if (argc > 1 && std::string(argv[1]) == "--figures") {
        figures = true;
        --argc;
        ++argv;
    }
    if (argc > 2) {
        std::cerr
            << "usage: puzzle_validate [--figures] [FILE]\n  FILE: one level string a line (default: the "
               "built-in table)\n  --figures: per stored length, the levels' reachable positions, blocks "
               "and idle blocks\n";
        return 2;
    }
    // Owns the text that levels only views, so it must live until the last use of levels.
    std::vector<std::string> lines;
    std::vector<std::string_view> levels;
    if (argc == 2) {
        std::ifstream in(argv[1]);
        if (!in) {
            std::cerr << "puzzle_validate: cannot read " << argv[1] << '\n';
            return 2;
        }
        // All lines are read before any view is taken, because a growing vector moves its strings
        // and would leave earlier views dangling. A blank line stays in as an empty level string.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        levels.assign(lines.begin(), lines.end());
    } else {
        levels.assign(LevelData::data.begin(), LevelData::data.end());
    }

    const TableCheck check = CheckTable(levels);
    if (figures) PrintFigures(check);
    for (const LevelFinding& f : check.faults) {
        // A level number of 0 or less marks a fault of the table as a whole.
        std::cout << (f.level > 0 ? "level " + std::to_string(f.level) : std::string("table")) << ": "
                  << f.text << '\n';
    }
    for (const LevelFinding& n : check.notes) {
        std::cout << "level " << n.level << ": note: " << n.text << '\n';
    }
    std::cout << levels.size() << " levels, " << check.faults.size() << " faults, " << check.notes.size()
              << " notes; bee starting rows 0-3: " << check.beeRows[0] << ' ' << check.beeRows[1] << ' '
              << check.beeRows[2] << ' ' << check.beeRows[3] << '\n';
    // Notes alone still exit with 0; 2 is kept for bad usage or an unreadable file.
    return check.faults.empty() ? 0 : 1;
}
