// Characters of a label text: UTF-8 decoding, grapheme-like clusters (emoji sequences kept whole)
// and where a line may break between them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/text_rich.h"

namespace engine {

// Decodes UTF-8; a malformed byte becomes U+FFFD, so a broken string still shows something.
std::vector<uint32_t> DecodeUtf8(const std::string& s);
void AppendUtf8(std::string& out, uint32_t cp);

// What the fonts can draw; the layout asks the real fonts, tests can pass their own.
struct GlyphCoverage {
    std::function<bool(uint32_t)> text;   // the label's CJK face
    std::function<bool(uint32_t)> emoji;  // the colour emoji font
};

// One unit the layout never splits: a character with its combining marks, or a whole emoji
// sequence (ZWJ families, flags, keycaps, skin tones).
struct TextCluster {
    std::string utf8;  // what is drawn; variation selectors are dropped from text clusters
    uint32_t cp = 0;   // the first codepoint, which decides line breaking
    int codepoints = 0;
    Color color;
    bool emoji = false;  // drawn from the emoji font
    bool space = false;  // may hang past the end of a line
    bool newline = false;
};

std::vector<TextCluster> SplitClusters(const std::vector<RichRun>& runs, const GlyphCoverage& coverage);

// For one paragraph (no newline clusters): result[i] is true when a line may start at cluster i.
// Latin and Hangul break at spaces (and after a hyphen inside a word); Chinese and Japanese
// between any two characters, except before closing punctuation or after opening punctuation.
std::vector<bool> BreakOpportunities(const std::vector<TextCluster>& paragraph);

}  // namespace engine
