// Colour tags in label texts.
#include "engine/ui/text_rich.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const Color kBase{1, 1, 1, 1};
const Color kYellow = Color::RGB(0xffff00);
const Color kRed = Color::RGB(0xff0000);
const Color kBlue = Color::RGB(0x0000ff);

struct Case {
    const char* text;
    std::vector<RichRun> runs;
};

void ExpectRuns(const std::vector<RichRun>& got, const std::vector<RichRun>& want, const char* text) {
    ASSERT_EQ(got.size(), want.size()) << text;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << text << " run " << i;
        EXPECT_NEAR(got[i].color.r, want[i].color.r, 1e-3) << text << " run " << i;
        EXPECT_NEAR(got[i].color.g, want[i].color.g, 1e-3) << text << " run " << i;
        EXPECT_NEAR(got[i].color.b, want[i].color.b, 1e-3) << text << " run " << i;
        EXPECT_NEAR(got[i].color.a, want[i].color.a, 1e-3) << text << " run " << i;
    }
}

TEST(RichTextTest, WellFormedTagsColourTheirRuns) {
    const Case cases[] = {
        {"<color=yellow>1</color>/161", {{"1", kYellow}, {"/161", kBase}}},
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"<color=#FF8000>a</color>", {{"a", Color{1, 128 / 255.0f, 0, 1}}}},
        {"<color=#ff800080>a</color>b", {{"a", Color{1, 128 / 255.0f, 0, 128 / 255.0f}}, {"b", kBase}}},
        {"<color=Yellow>a</color>", {{"a", kYellow}}},
        {"<color=\"red\">a</color>", {{"a", kRed}}},
        {"<color=grey>a</color><color=gray>b</color>", {{"ab", Color::RGB(0x808080)}}},
        // Nested tags return to the enclosing colour, not the base.
        {"a<color=red>b<color=blue>c</color>d</color>e",
         {{"a", kBase}, {"b", kRed}, {"c", kBlue}, {"d", kRed}, {"e", kBase}}},
        // A tag of the base colour adds no run boundary; an empty tag pair adds nothing.
        {"<color=white>a</color>b<color=red></color>", {{"ab", kBase}}},
    };
    for (const Case& c : cases) ExpectRuns(ParseRichText(c.text, kBase), c.runs, c.text);
}

TEST(RichTextTest, MalformedTagsStayVisibleAsPlainText) {
    const char* cases[] = {
        "<color=yellow>1",           // never closed
        "<color=>x</color>",         // no colour
        "<colour=red>x",             // not a tag we know
        "a</color>b",                // stray close
        "<color=#12>x</color>",      // too few hex digits
        "<color=#GG0000>x</color>",  // not hex
        "<color=nosuch>x</color>",   // unknown name
        "<color=yellow",             // no closing '>'
        "a < b > c",
        "<b>bold</b>",
        "<",
        "</color>",
    };
    for (const char* text : cases) ExpectRuns(ParseRichText(text, kBase), {{text, kBase}}, text);
}

TEST(RichTextTest, OnlyTheUnpairedPartOfAMixedTextIsLiteral) {
    ExpectRuns(ParseRichText("<color=red>a</color></color>", kBase), {{"a", kRed}, {"</color>", kBase}},
               "extra close");
    // The inner tag pairs with the close; the outer one has none and is shown.
    ExpectRuns(ParseRichText("<color=red><color=blue>x</color>", kBase),
               {{"<color=red>", kBase}, {"x", kBlue}}, "extra open");
    ExpectRuns(ParseRichText("<color=yellow<color=red>x</color>", kBase),
               {{"<color=yellow", kBase}, {"x", kRed}}, "open without '>' before a good tag");
}

TEST(RichTextTest, LongRunsOfAngleBracketsStayPlainText) {
    // Inputs that once made the parser rescan the text from every '<'.
    const std::string manyOpen = std::string(20000, '<') + ">";
    const std::string noClose = std::string(20000, '<') + "x";
    const std::string tagAtEnd = std::string(20000, '<') + "<color=red>x</color>";
    ExpectRuns(ParseRichText(manyOpen, kBase), {{manyOpen, kBase}}, "many open");
    ExpectRuns(ParseRichText(noClose, kBase), {{noClose, kBase}}, "no close");
    ExpectRuns(ParseRichText(tagAtEnd, kBase), {{std::string(20000, '<'), kBase}, {"x", kRed}},
               "tag at the end");
}

}  // namespace
