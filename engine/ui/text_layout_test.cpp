// Measuring and wrapping with the real fonts: what labels, layouts and the dialog rely on.
#include "engine/ui/text_test_support.h"

using namespace engine;
using engine::testing::TextTest;

namespace {

class TextLayoutTest : public TextTest {
  protected:
    static TextStyle Style(int px = 32, FontFace face = FontFace::SC) {
        TextStyle s;
        s.pixelSize = px;
        s.face = face;
        return s;
    }
    static std::vector<std::string> Lines(const std::string& text, float maxWidth, TextStyle st = Style()) {
        std::vector<std::string> out;
        for (const TextLine& l : LayoutText(text, st, Color{}, maxWidth).lines) out.push_back(l.Text());
        return out;
    }
    static float Width(const std::string& text, TextStyle st = Style()) {
        return MeasureText(text, st, 0).width;
    }
};

TEST_F(TextLayoutTest, LongerTextIsWiderAndTagsTakeNoRoom) {
    EXPECT_GT(Width("Hello world"), Width("Hello"));
    EXPECT_GT(Width("你好世界"), Width("你好"));
    EXPECT_GT(Width("Hello"), 0);
    // The label "1/161" in two colours is as wide as the plain text, not as wide as its markup.
    EXPECT_FLOAT_EQ(Width("<color=yellow>1</color>/161"), Width("1/161"));
    TextStyle plain = Style();
    plain.richText = false;
    EXPECT_GT(Width("<color=yellow>1</color>/161", plain), Width("1/161"));
    // Bigger type, wider text.
    EXPECT_GT(Width("Hello", Style(64)), 1.8f * Width("Hello", Style(32)));
}

TEST_F(TextLayoutTest, ExplicitLineBreaksCountLines) {
    TextMetrics one = MeasureText("ab", Style(), 0);
    TextMetrics two = MeasureText("ab\ncd", Style(), 0);
    EXPECT_EQ(one.lines, 1);
    EXPECT_EQ(two.lines, 2);
    EXPECT_GT(two.height, 1.8f * one.height);
    EXPECT_EQ(MeasureText("\n", Style(), 0).lines, 2);
    EXPECT_EQ(MeasureText("a\r\nb", Style(), 0).lines, 2);
    TextMetrics empty = MeasureText("", Style(), 0);
    EXPECT_EQ(empty.lines, 0);
    EXPECT_EQ(empty.height, 0);
    // Wider line spacing pushes the second line further down.
    TextStyle spaced = Style();
    spaced.lineSpacing = 2;
    EXPECT_GT(MeasureText("ab\ncd", spaced, 0).height, two.height);
}

TEST_F(TextLayoutTest, LatinAndKoreanWrapAtSpacesWithinTheWidth) {
    float w = Width("The quick brown");
    EXPECT_EQ(Lines("The quick brown fox jumps", w),
              (std::vector<std::string>{"The quick brown", "fox jumps"}));
    TextStyle kr = Style(32, FontFace::KR);
    float kw = Width("안녕하세요 만나서", kr);
    EXPECT_EQ(Lines("안녕하세요 만나서 반갑습니다", kw, kr),
              (std::vector<std::string>{"안녕하세요 만나서", "반갑습니다"}));

    // However narrow, every line fits (the trailing space of a wrapped line does not count).
    const std::string text = "Devinez l'idiome et gagnez des pièces d'or";
    for (float width : {120.0f, 200.0f, 333.0f}) {
        TextLayout layout = LayoutText(text, Style(), Color{}, width);
        EXPECT_GT(layout.lines.size(), 1u) << width;
        for (const TextLine& l : layout.lines) EXPECT_LE(l.width, width) << l.Text();
    }
}

TEST_F(TextLayoutTest, ChineseAndJapaneseWrapBetweenCharactersButNotBeforeClosingMarks) {
    float w = Width("你好世界");
    EXPECT_EQ(Lines("你好世界你好世界", w), (std::vector<std::string>{"你好世界", "你好世界"}));
    // Exactly as wide as "我们今天去公园": the comma may not start the next line, so "园" goes with it.
    float park = Width("我们今天去公园");
    EXPECT_EQ(Lines("我们今天去公园，好吗？", park),
              (std::vector<std::string>{"我们今天去公", "园，好吗？"}));
    TextStyle jp = Style(32, FontFace::JP);
    for (float width : {100.0f, 130.0f, 170.0f})
        for (const std::string& line : Lines("ちょっと待ってください。「こんにちは」", width, jp)) {
            EXPECT_NE(line.rfind("っ", 0), 0u) << line;
            EXPECT_NE(line.rfind("。", 0), 0u) << line;
            EXPECT_NE(line.rfind("」", 0), 0u) << line;
            EXPECT_FALSE(line.ends_with("「")) << line;
        }
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsCutBetweenCharacters) {
    float w = Width("Super");
    std::vector<std::string> lines = Lines("Supercalifragilistic", w);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (const std::string& l : lines) {
        EXPECT_LE(Width(l), w) << l;
        joined += l;
    }
    EXPECT_EQ(joined, "Supercalifragilistic");
    // Even a line too narrow for one character shows every character, one per line.
    EXPECT_EQ(Lines("abc", 1), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TextLayoutTest, PreferredHeightGrowsWithTheMessage) {
    // The confirm dialog sizes its panel from this height at a fixed width.
    const float width = 400;
    const char* messages[] = {
        "首字: 一",
        "首字: 一\n尾字: 四",
        "首字: 一\n尾字: 四\n\n比喻学习或做事情半途而废，不能坚持到底，结果一事无成。",
        "首字: 一\n尾字: "
        "四\n\n比喻学习或做事情半途而废，不能坚持到底，结果一事无成。比喻学习或做事情半途而废，"
        "不能坚持到底，结果一事无成。",
    };
    float previous = 0;
    for (const char* m : messages) {
        TextMetrics metrics = MeasureText(m, Style(), width);
        EXPECT_GT(metrics.height, previous) << m;
        EXPECT_LE(metrics.width, width) << m;
        previous = metrics.height;
    }
    // Wrapping narrower gives more lines and more height.
    TextMetrics wide = MeasureText(messages[3], Style(), 600);
    TextMetrics narrow = MeasureText(messages[3], Style(), 300);
    EXPECT_GT(narrow.lines, wide.lines);
    EXPECT_GT(narrow.height, wide.height);
}

TEST_F(TextLayoutTest, EmojiTakeRoomLikeALetterOfTheSameSize) {
    float gap = Width("a🐄b") - Width("ab");
    EXPECT_GT(gap, 0.9f * 32);
    EXPECT_LT(gap, 1.5f * 32);
    // A variation selector adds no width; an emoji family is one picture, not three.
    EXPECT_FLOAT_EQ(Width("🐄\uFE0F"), Width("🐄"));
    EXPECT_FLOAT_EQ(Width("👨\u200D👩\u200D👧"), Width("🐄"));
}

TEST_F(TextLayoutTest, BrokenInputIsMeasuredNotFatal) {
    EXPECT_EQ(MeasureText("\xff\xfe abc \xc3", Style(), 0).lines, 1);
    EXPECT_GT(MeasureText("\xff\xfe abc \xc3", Style(), 0).width, Width(" abc "));
    EXPECT_EQ(MeasureText("abc", Style(0), 0).lines, 1);
    EXPECT_EQ(MeasureText("abc", Style(-5), 100).lines, 1);
    EXPECT_EQ(MeasureText(std::string("a\0b", 3), Style(), 0).lines, 1);
}

}  // namespace
