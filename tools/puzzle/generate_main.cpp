// puzzle_generate: writes the sliding-block puzzle's level table source file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "tools/puzzle/level_generator.h"

using namespace ChallengeUnblockPuzzleEscape;

namespace {

// Turns flag and value pairs into generator options, has GenerateLevelTable build the whole table
// in memory, and only then calls WriteTable, so a failed generation never touches the output file.
// Progress, errors and the closing summary all go to stderr. The exit status is 0 on success, 1
// when generating or writing fails and 2 for bad usage.
constexpr uint64_t kTableSeed = 1;  // the seed of the committed table

int Usage() {
    std::cerr << "usage: puzzle_generate [--seed N] [--threads N] [--out FILE]\n"
                 "  writes the level table (default: " ZORVI_LEVEL_DATA_FILE ")\n";
    return 2;
}

bool WriteTable(const std::string& path, const std::vector<std::string>& table, uint64_t seed,
                std::string* error) {
    // Written beside the target and renamed over it, so an interrupted run leaves the old table.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        // The header records the seed but not the thread count, because the table does not depend
        // on the latter.
        out << "// The level table, written by tools/puzzle/puzzle_generate --seed " << seed
            << ": regenerate it rather than edit it.\n"
            << "#include \"games/challenge/unblock_puzzle_escape/level_data.h\"\n\nnamespace "
               "ChallengeUnblockPuzzleEscape {\n\n"
            << "// clang-format off\nconst std::array<std::string_view, " << table.size()
            << "> LevelData::data = {\n";
        for (size_t i = 0; i < table.size(); ++i) out << "    \"" << table[i] << "\",  // " << i + 1 << "\n";
        out << "};\n// clang-format on\n\n}  // namespace ChallengeUnblockPuzzleEscape\n";
        // Flushing pushes buffered text out, so a late write error reaches the stream state tested
        // next. A failed open also shows up there.
        out.flush();
        if (!out) {
            *error = "cannot write " + temp;
            return false;
        }
    }
    // The stream's scope has ended, so the file is closed before the rename. With an error code,
    // rename reports failure instead of throwing.
    std::error_code code;
    std::filesystem::rename(temp, path, code);
    if (code) {
        *error = "cannot replace " + path + ": " + code.message();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    GeneratorOptions options;
    options.seed = kTableSeed;
    // hardware_concurrency may return 0 when the count is unknown.
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string out = ZORVI_LEVEL_DATA_FILE;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each flag needs a value, so a lone last argument prints the usage.
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        char* end = nullptr;
        // Parsed before the flag is known; --out ignores the result. For numbers, "12x" fails
        // because end stops at 'x', and an empty value needs its own test.
        const unsigned long long number = std::strtoull(value.c_str(), &end, 10);
        if (arg == "--out") {
            out = value;
        } else if ((arg == "--seed" || arg == "--threads") && *end == '\0' && !value.empty()) {
            if (arg == "--seed") options.seed = number;
            if (arg == "--threads") options.threads = static_cast<int>(std::max(1ull, number));
        } else {
            return Usage();
        }
    }
    options.progress = [](const std::string& line) { std::cerr << line << '\n'; };

    GeneratorReport report;
    std::string error;
    const std::optional<std::vector<std::string>> table = GenerateLevelTable(options, &report, &error);
    if (!table) {
        std::cerr << "puzzle_generate: " << error << '\n';
        return 1;
    }
    if (!WriteTable(out, *table, options.seed, &error)) {
        std::cerr << "puzzle_generate: " << error << '\n';
        return 1;
    }
    std::cerr << "wrote " << table->size() << " levels to " << out << " in " << report.seconds << " s ("
              << report.climbs << " climbs, " << report.clusters << " clusters, " << options.threads
              << " threads)\n";
    return 0;
}
