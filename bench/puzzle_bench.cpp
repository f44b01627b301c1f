// Benchmarks of the sliding-block puzzle: solving every level, one cluster sweep, generating the table.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/level_board.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/solver/cluster.h"
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"
#include "tools/puzzle/level_generator.h"

using namespace ChallengeUnblockPuzzleEscape;

namespace {

std::vector<Board> TableBoards() {
    std::vector<Board> boards;
    for (std::string_view level : LevelData::data) boards.push_back(*ToBoard(DecodeLevel(level)));
    return boards;
}

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Every level solved from its start, one after the other, as the help lookup would off its line:
// by the best-first search the game uses (arg 0) and by plain breadth-first search (arg 1).
void BM_SolveEveryLevel(benchmark::State& state) {
    // 0: best-first, 1: breadth-first, 2: best-first listing slides without 256-bit vectors.
    const bool breadthFirst = state.range(0) == 1;
    const std::vector<Board> boards = TableBoards();
    Solver solver;
    if (state.range(0) == 2) solver.UseWideSlides(false);
    // Each level's fastest run over the iterations: on a shared machine the mean moves by a third
    // from one run to the next, the sum of the fastest runs by a few hundredths.
    std::vector<double> micros(boards.size(), std::numeric_limits<double>::infinity());
    uint64_t expanded = 0, generated = 0;
    double seconds = 0;
    size_t buffers = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < boards.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(breadthFirst ? solver.SolveBreadthFirst(boards[i])
                                                  : solver.Solve(boards[i]));
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            micros[i] = std::min(micros[i], s * 1e6);
            seconds += s;
            expanded += solver.Stats().expanded;
            generated += solver.Stats().generated;
            buffers = std::max(buffers, solver.Stats().memoryBytes);
        }
    }
    // The median and the worst level are read off the fastest runs too.
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_us"] = sorted[sorted.size() / 2];
    state.counters["worst_us"] = sorted.back();
    state.counters["worst_level"] =
        static_cast<double>(std::max_element(micros.begin(), micros.end()) - micros.begin() + 1);
    state.counters["total_ms"] = seconds * 1e3 / state.iterations();
    double fastest = 0;
    for (const double us : micros) fastest += us;
    state.counters["fastest_total_ms"] = fastest / 1e3;
    state.counters["expanded"] = static_cast<double>(expanded) / state.iterations();
    state.counters["generated"] = static_cast<double>(generated) / state.iterations();
    state.counters["expanded_per_s"] = expanded / seconds;
    state.counters["buffers_KiB"] = buffers / 1024.0;
    state.counters["peak_rss_MiB"] = PeakMemoryMiB();
    state.counters["wide_slides"] = solver.WideSlides() && !breadthFirst;
}
BENCHMARK(BM_SolveEveryLevel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The generator's unit of work: the whole cluster of the last level and every position's distance.
void BM_ExploreLastLevelCluster(benchmark::State& state) {
    const Board board = *ToBoard(DecodeLevel(LevelData::data.back()));
    Cluster cluster;
    for (auto _ : state) benchmark::DoNotOptimize(cluster.Explore(board, board.Start()));
    state.counters["positions"] = static_cast<double>(cluster.Size());
    state.counters["positions_per_s"] = benchmark::Counter(static_cast<double>(cluster.Size()),
                                                           benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ExploreLastLevelCluster)->Unit(benchmark::kMicrosecond);

// The whole table as puzzle_generate makes it, on the two cores CI machines have.
void BM_GenerateTable(benchmark::State& state) {
    GeneratorOptions options;
    options.threads = 2;
    GeneratorReport report;
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(GenerateLevelTable(options, &report, &error));
    }
    state.counters["climbs"] = report.climbs;
    state.counters["clusters"] = static_cast<double>(report.clusters);
    state.counters["peak_rss_MiB"] = PeakMemoryMiB();
}
BENCHMARK(BM_GenerateTable)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
