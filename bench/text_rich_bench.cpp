// Colour-tag parsing of long texts, including the worst shapes for a tag scanner.
#include <benchmark/benchmark.h>

#include "engine/ui/text_rich.h"

using namespace engine;

namespace {

// 100 KB of '<' then one '>': linear time (once 2.5 s of rescanning).
void BM_RichTextManyOpenBrackets(benchmark::State& state) {
    const std::string text = std::string((size_t)state.range(0), '<') + ">";
    for (auto _ : state) benchmark::DoNotOptimize(ParseRichText(text, {1, 1, 1, 1}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RichTextManyOpenBrackets)
    ->Range(1 << 10, 100 << 10)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// A long label of ordinary tagged runs.
void BM_RichTextTaggedLabel(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "<color=yellow>" + std::to_string(i) + "</color>/161 ";
    for (auto _ : state) benchmark::DoNotOptimize(ParseRichText(text, {1, 1, 1, 1}));
}
BENCHMARK(BM_RichTextTaggedLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
