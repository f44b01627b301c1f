// Fuzz target: colour tags in label texts. Runs are never empty, adjacent runs differ in colour,
// and tags only ever remove characters.
#include "engine/ui/text_rich.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::Color base{0.25f, 0.5f, 0.75f, 1};
    std::vector<engine::RichRun> runs = engine::ParseRichText(text, base);
    size_t total = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        fuzz::Require(!runs[i].text.empty(), "no empty runs");
        fuzz::Require(i == 0 || !(runs[i].color == runs[i - 1].color), "adjacent runs of one colour merge");
        total += runs[i].text.size();
    }
    fuzz::Require(total <= text.size(), "tags only remove characters");
    if (text.find('<') == std::string::npos)
        fuzz::Require(runs.empty() ? text.empty() : runs.size() == 1 && runs[0].text == text,
                      "no tag, no change");
    (void)engine::ParseColorValue(text);
    return 0;
}
