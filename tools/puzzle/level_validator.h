// Checking level strings and whole level tables, naming each bad level and what is wrong with it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ChallengeUnblockPuzzleEscape {

struct LevelFinding {
    int level = 0;  // from 1
    std::string text;
};

// What one level string looks like once checked.
struct LevelCheck {
    std::vector<std::string> faults;
    int blocks = 0;
    int beeRow = -1;        // -1 without a usable bee
    int storedMoves = -1;   // -1 when the stored solution cannot be read
    int optimalMoves = -1;  // -1 when the board cannot be solved or was not solved
    std::string cluster;    // name of the level's cluster, when it was asked for and the board is sound
};

// Format and rules of one level: whole blocks on the board, 6 to 16 of them, one bee in column 3
// with nothing vertical below it, not passed at the start, and a stored solution of 3 to 39 legal
// slides that ends with the bee on cell 27. With `solve`, also the optimal length; with `cluster`,
// the cluster's name.
LevelCheck CheckLevel(std::string_view level, bool solve, bool cluster);

struct TableCheck {
    std::vector<LevelFinding> faults;
    std::vector<LevelFinding> notes;  // sound but worth knowing: a stored solution longer than needed
    std::array<int, 4> beeRows{};     // levels per starting row of the bee
};

// Every level on its own, then the table: 997 levels, lengths never falling, no two levels of one
// cluster. Stored solutions longer than the optimum are notes, not faults.
TableCheck CheckTable(const std::vector<std::string_view>& levels);

}  // namespace ChallengeUnblockPuzzleEscape
