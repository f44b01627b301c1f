// puzzle_validate: checks the level table (or a file of level strings) and names every bad level.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "tools/puzzle/level_validator.h"

using namespace ChallengeUnblockPuzzleEscape;

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: puzzle_validate [FILE]\n  FILE: one level string a line (default: the built-in "
                     "table)\n";
        return 2;
    }
    std::vector<std::string> lines;
    std::vector<std::string_view> levels;
    if (argc == 2) {
        std::ifstream in(argv[1]);
        if (!in) {
            std::cerr << "puzzle_validate: cannot read " << argv[1] << '\n';
            return 2;
        }
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        levels.assign(lines.begin(), lines.end());
    } else {
        levels.assign(LevelData::data.begin(), LevelData::data.end());
    }

    const TableCheck check = CheckTable(levels);
    for (const LevelFinding& f : check.faults) {
        std::cout << (f.level > 0 ? "level " + std::to_string(f.level) : std::string("table")) << ": "
                  << f.text << '\n';
    }
    for (const LevelFinding& n : check.notes) {
        std::cout << "level " << n.level << ": note: " << n.text << '\n';
    }
    std::cout << levels.size() << " levels, " << check.faults.size() << " faults, " << check.notes.size()
              << " notes; bee starting rows 0-3: " << check.beeRows[0] << ' ' << check.beeRows[1] << ' '
              << check.beeRows[2] << ' ' << check.beeRows[3] << '\n';
    return check.faults.empty() ? 0 : 1;
}
