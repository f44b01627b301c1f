// The fonts behind every label: found through fontconfig, cached, and replaced when missing.
#include "engine/core/log.h"
#include "engine/ui/text_test_support.h"

using namespace engine;
using engine::testing::InkOf;
using engine::testing::TextTest;

namespace {

// FontLibrary is static and shared by these tests, so a test that needs a known state calls Init
// or EndFrame first, and the one that swaps the families puts the real ones back.
class TextFontsTest : public TextTest {};

TEST_F(TextFontsTest, NotoFontsAreFoundThroughFontconfig) {
    const char* faces[] = {"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP", "Noto Sans CJK KR"};
    std::vector<int> indices;
    for (const char* family : faces)
        for (bool bold : {false, true}) {
            std::optional<FontFile> f = FontLibrary::Find(family, bold);
            ASSERT_TRUE(f) << family << (bold ? " Bold" : "")
                           << " is not installed: apt-get install fonts-noto-cjk";
            EXPECT_EQ(f->bold, bold) << family;
            // Only the regular weight is collected, giving one index per family; the bold lookups
            // could repeat them and fail the check below.
            if (!bold) indices.push_back(f->index);
        }
    // The four regions are four faces of one collection, told apart by their index.
    std::sort(indices.begin(), indices.end());
    // unique only compares neighbours, hence the sort. It returns the old end only when it removed
    // nothing, so indices such as 0, 0, 1, 2 would fail.
    EXPECT_EQ(std::unique(indices.begin(), indices.end()), indices.end());
    ASSERT_TRUE(FontLibrary::Find("Noto Color Emoji", false))
        << "Noto Color Emoji is not installed: apt-get install fonts-noto-color-emoji";
    // A family that is not installed is reported missing, not quietly substituted.
    EXPECT_FALSE(FontLibrary::Find("Zorvi No Such Font", false));
}

TEST_F(TextFontsTest, RegionsPickTheirFaceAndHanTakesTheRegionalForm) {
    const std::pair<const char*, FontFace> regions[] = {{"CN", FontFace::SC}, {"JP", FontFace::JP},
                                                        {"KR", FontFace::KR}, {"US", FontFace::SC},
                                                        {"FR", FontFace::SC}, {"", FontFace::SC}};
    for (auto [region, face] : regions) EXPECT_EQ(FontFaceForRegion(region), face) << region;
    // "骨" is drawn differently in China and Japan; the same pixels would mean the same face.
    auto pixels = [](FontFace face) {
        TextStyle st;
        st.pixelSize = 64;
        st.face = face;
        SurfacePtr s(RenderTextSurface("骨", st, Color{}, 80, 100));
        std::vector<Uint8> alpha;
        // Rows are pitch bytes apart, which may be more than w * 4, so the offset is built from
        // pitch. Byte 3 of each pixel is its alpha, the only part compared.
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                alpha.push_back(((const Uint8*)s->pixels)[y * s->pitch + x * 4 + 3]);
        return alpha;
    };
    EXPECT_NE(pixels(FontFace::SC), pixels(FontFace::JP));
}

TEST_F(TextFontsTest, FontsAreOpenedOncePerFaceSizeAndWeight) {
    TTF_Font* a = FontLibrary::Get(FontFace::SC, 32, false);
    ASSERT_TRUE(a);
    // The same pointer means the cached font was returned; the next three lines change size,
    // weight and face one at a time and must each give another font.
    EXPECT_EQ(FontLibrary::Get(FontFace::SC, 32, false), a);
    EXPECT_NE(FontLibrary::Get(FontFace::SC, 33, false), a);
    EXPECT_NE(FontLibrary::Get(FontFace::SC, 32, true), a);
    EXPECT_NE(FontLibrary::Get(FontFace::JP, 32, false), a);
    // Line heights are whole pixels, so doubling the size may miss twice the height by a rounding
    // step or two.
    EXPECT_NEAR(TTF_FontHeight(FontLibrary::Get(FontFace::SC, 64, false)), 2 * TTF_FontHeight(a), 2)
        << "sizes are pixel sizes";

    const SDL_Surface* cow = FontLibrary::EmojiGlyph("🐄");
    ASSERT_TRUE(cow);
    EXPECT_EQ(FontLibrary::EmojiGlyph("🐄"), cow) << "each emoji is rendered once";
    EXPECT_NEAR(cow->h, 128, 8) << "the emoji font's single strike";
    EXPECT_GT(FontLibrary::EmojiAscent(), cow->h / 2);
}

TEST_F(TextFontsTest, SizesUnusedForAWhileCloseAndSizesInUseStay) {
    FontLibrary::Init();  // nothing open yet
    FontLibrary::EndFrame(100);
    TTF_Font* kept = FontLibrary::Get(FontFace::SC, 30, false);
    ASSERT_TRUE(kept);
    FontLibrary::Get(FontFace::SC, 31, false);
    FontLibrary::Get(FontFace::SC, 30, true);
    // Ends the frame at the same clock value, so all three sizes count as last used at 100.
    FontLibrary::EndFrame(100);
    EXPECT_EQ(FontLibrary::OpenFontCount(), 3u);

    // One size goes on being asked for every frame; the other two were asked for at 100 only.
    const double unused = FontLibrary::kUnusedSeconds, latest = unused + FontLibrary::kSweepSeconds;
    // Unused sizes are closed by a periodic sweep, so one may outlive its wait by up to
    // kSweepSeconds. The loop runs 0.1 s past that latest moment, at 60 frames a second.
    for (double t = 100 + 1 / 60.0; t < 100 + latest + 0.1; t += 1 / 60.0) {
        EXPECT_EQ(FontLibrary::Get(FontFace::SC, 30, false), kept) << "the size in use was reopened";
        FontLibrary::EndFrame(t);
        // Between unused and latest a sweep may or may not have run, so the count is only pinned
        // before that window and after the loop.
        if (t < 100 + unused) {
            ASSERT_EQ(FontLibrary::OpenFontCount(), 3u) << "closed early, at " << t;
        }
    }
    EXPECT_EQ(FontLibrary::OpenFontCount(), 1u) << "unused sizes are closed by the sweep after their wait";

    // A clock that restarts (a new scene) is no reason to close anything at once.
    FontLibrary::EndFrame(1);
    // The clock has jumped back to 1, so the wait is counted again from there: still open 0.1 s
    // before it ends, closed 0.1 s after the latest sweep.
    FontLibrary::EndFrame(1 + unused - 0.1);
    EXPECT_EQ(FontLibrary::OpenFontCount(), 1u);
    FontLibrary::EndFrame(1 + latest + 0.1);
    EXPECT_EQ(FontLibrary::OpenFontCount(), 0u);
}

TEST_F(TextFontsTest, TextDrawnAfterItsSizeClosedIsTheSame) {
    TextStyle st;
    st.pixelSize = 41;
    st.bold = true;
    auto draw = [&] {
        SurfacePtr s(
            RenderTextSurface("看图猜成语 Go 🐄\n第<color=#c03020>1</color>关", st, Color{}, 260, 120));
        EXPECT_GT(InkOf(s.get()).pixels, 500);
        const Uint8* p = (const Uint8*)s->pixels;
        // Copies the pixels out, because the surface is freed when the lambda returns.
        return std::vector<Uint8>(p, p + (size_t)s->pitch * s->h);
    };
    // Puts the clock at 0, so times left by earlier tests don't affect the wait measured here.
    FontLibrary::EndFrame(0);
    const std::vector<Uint8> before = draw();
    FontLibrary::EndFrame(0);
    FontLibrary::EndFrame(FontLibrary::kUnusedSeconds + FontLibrary::kSweepSeconds);
    EXPECT_EQ(FontLibrary::OpenFontCount(), 0u);
    EXPECT_EQ(draw(), before) << "reopened, the size draws exactly as before";
    // The text also draws an emoji, yet the count is 1: it covers the label sizes, not the emoji
    // font.
    EXPECT_EQ(FontLibrary::OpenFontCount(), 1u);
}

TEST_F(TextFontsTest, MissingFontsAreNamedOnceAndTheDefaultSansStandsIn) {
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors, so it must be removed before this test
    // returns.
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    FontFamilies missing;
    missing.cjk = {"Zorvi Missing SC", "Zorvi Missing TC", "Zorvi Missing JP", "Zorvi Missing KR"};
    missing.emoji = "Zorvi Missing Emoji";
    bool found = FontLibrary::Init(missing);
    TextStyle st;
    SurfacePtr hello(RenderTextSurface("Hello 🐄 你好", st, Color{}, 300, 60));
    TTF_Font* regular = FontLibrary::Get(FontFace::KR, 32, false);
    TTF_Font* emoji = FontLibrary::Emoji();
    // Sink and families are restored before the first check, since a failing ASSERT leaves the
    // test at once and would skip the clean-up.
    Log::SetSink({});
    FontLibrary::Init();  // back to the real fonts for the other tests

    EXPECT_FALSE(found);
    // Four CJK families and the emoji font are missing, but the CJK ones share one message, and
    // drawing afterwards adds none.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("fonts-noto-cjk"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Zorvi Missing SC"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("fonts-noto-color-emoji"), std::string::npos) << errors[1];
    // Init has run since this pointer was fetched, so it is only tested for null and not used as a
    // font.
    EXPECT_TRUE(regular) << "the default sans stands in";
    EXPECT_FALSE(emoji);
    EXPECT_GT(InkOf(hello.get()).pixels, 50) << "labels still show their Latin text";
}

TEST_F(TextFontsTest, ShutdownClosesFontsAndTheNextUseStartsAgain) {
    FontLibrary::Shutdown();
    // No Init comes between Shutdown and this call: the first request has to set the library up
    // again by itself.
    EXPECT_TRUE(FontLibrary::Get(FontFace::SC, 20, false));
    EXPECT_TRUE(FontLibrary::Emoji());
    EXPECT_GT(MeasureText("Hello", TextStyle{}, 0).width, 0);
}

}  // namespace
