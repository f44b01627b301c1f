// idiom_table: prints the idiom game's level table, one level per line, columns separated by tabs.
#include <iostream>
#include <string_view>

#include "games/challenge/guess_the_idiom/idiom_data.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view arg = argv[1];
        const bool help = arg == "-h" || arg == "--help";
        (help ? std::cout : std::cerr)
            << "usage: idiom_table\n"
               "Prints the 161 idiom levels in order, one per line: difficulty, picture id, candidates,\n"
               "answer and explanation, separated by tabs. Takes no arguments.\n";
        return help ? 0 : 2;
    }

    for (const GuessTheIdiom::IdiomRow& row : GuessTheIdiom::IdiomData::getIdiomList()) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) std::cout << '\t';
            std::cout << row[c];
        }
        std::cout << '\n';
    }

    // A full disk or a closed pipe must not pass for a complete table.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "idiom_table: could not write the table to standard output\n";
        return 1;
    }
    return 0;
}
