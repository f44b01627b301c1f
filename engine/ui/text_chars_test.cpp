// Clusters and line-break opportunities, with made-up font coverage so no font is needed.
#include "engine/ui/text_chars.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A text face with Latin, Hangul, CJK and the heart (as CJK fonts have), and an emoji font
// with pictographs, the heart, digits for keycaps and the joiners.
GlyphCoverage FakeFonts() {
    GlyphCoverage g;
    g.text = [](uint32_t cp) { return cp < 0x2000 || (cp >= 0x3000 && cp <= 0xFFEF) || cp == 0x2764; };
    g.emoji = [](uint32_t cp) {
        return cp >= 0x1F000 || cp == 0x2764 || cp == 0x20E3 || (cp >= '0' && cp <= '9') || cp == '#';
    };
    return g;
}

std::vector<TextCluster> Clusters(const std::string& s) {
    return SplitClusters({{s, Color{}}}, FakeFonts());
}

// The break positions of a one-paragraph text, as the cluster indices where a line may start.
std::vector<int> Breaks(const std::string& s) {
    std::vector<bool> can = BreakOpportunities(Clusters(s));
    std::vector<int> at;
    for (size_t i = 0; i < can.size(); ++i)
        if (can[i]) at.push_back((int)i);
    return at;
}

TEST(TextCharsTest, LinesBreakAtSpacesForWordsAndBetweenCjkCharacters) {
    struct Case {
        const char* text;
        std::vector<int> starts;
    } cases[] = {
        {"ab cd  ef", {3, 7}},
        {"안녕 하세요", {3}},  // Korean is written in words
        {"你好世界", {1, 2, 3}},
        {"你好，世界。", {1, 3, 4}},  // never before "，" or "。"
        {"他说「你好」", {1, 2, 4}},  // never after "「", never before "」"
        {"ちょっと", {3}},            // small kana stay with the one before
        {"タワーです", {1, 3, 4}},    // so does the long vowel mark
        {"答案: 成语", {1, 4, 5}},    // ":" never starts a line
        {"Bravo !", {}},              // French spaces before '!' but it must not start a line
        {"« Oui »", {}},
        {"casse-tête", {6}},
        {"-50 et", {4}},
        {"a🐄b", {1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(Breaks(c.text), c.starts) << c.text;
}

TEST(TextCharsTest, EmojiSequencesStayOneCluster) {
    struct Case {
        const char* text;
        std::vector<std::string> clusters;
        std::vector<bool> emoji;
    } cases[] = {
        {"a🐄b", {"a", "🐄", "b"}, {false, true, false}},
        {"\u2764", {"\u2764"}, {false}},             // text form by default: the text font has it
        {"\u2764\uFE0F", {"\u2764\uFE0F"}, {true}},  // the selector asks for the colour form
        {"👨\u200D👩\u200D👧!", {"👨\u200D👩\u200D👧", "!"}, {true, false}},
        {"🇫🇷🇯🇵", {"🇫🇷", "🇯🇵"}, {true, true}},
        {"1\uFE0F\u20E3", {"1\uFE0F\u20E3"}, {true}},
        {"1\u20E3", {"1\uFE0F\u20E3"}, {true}},  // the font's keycaps want the full form
        {"👍🏽x", {"👍🏽", "x"}, {true, false}},
        {"e\u0301t\u00E9", {"e\u0301", "t", "\u00E9"}, {false, false, false}},
        {"a\uFE0Fb\u200Dc", {"a", "b", "c"}, {false, false, false}},  // nothing to join: selectors vanish
    };
    for (const Case& c : cases) {
        std::vector<TextCluster> got = Clusters(c.text);
        ASSERT_EQ(got.size(), c.clusters.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].utf8, c.clusters[i]) << c.text << " cluster " << i;
            EXPECT_EQ(got[i].emoji, c.emoji[i]) << c.text << " cluster " << i;
        }
    }
}

TEST(TextCharsTest, LineEndsAndColoursAreKept) {
    std::vector<TextCluster> got =
        SplitClusters({{"a\r\nb", Color{1, 0, 0, 1}}, {"c\rd\n", Color{0, 0, 1, 1}}}, FakeFonts());
    std::string shape;
    for (auto& c : got) shape += c.newline ? std::string("|") : c.utf8;
    EXPECT_EQ(shape, "a|bc|d|");
    EXPECT_EQ(got[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(got[3].color, (Color{0, 0, 1, 1}));
}

TEST(TextCharsTest, MalformedUtf8DecodesToReplacementCharacters) {
    // Stray continuation, truncated sequence, overlong '/', a surrogate, then good text.
    std::vector<uint32_t> cps = DecodeUtf8(
        "\x80"
        "a\xE4\xBD"
        "\xC0\xAF"
        "\xED\xA0\x80"
        "你");
    std::vector<uint32_t> want = {0xFFFD, 'a',    0xFFFD, 0xFFFD, 0xFFFD,
                                  0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0x4F60};
    EXPECT_EQ(cps, want);
    std::string round;
    for (uint32_t cp : DecodeUtf8("Zoé 你好 🐄")) AppendUtf8(round, cp);
    EXPECT_EQ(round, "Zoé 你好 🐄");
}

}  // namespace
