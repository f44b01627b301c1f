// Tests of the idiom pictures: the table covers the level table's ids, shows no written Chinese,
// and every picture draws headless into a real, non-empty image.
#include "games/challenge/guess_the_idiom/pictures/idiom_pictures.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/challenge/guess_the_idiom/pictures/idiom_picture.h"
#include "games/challenge/guess_the_idiom/pictures/picture_fonts.h"

using namespace GuessTheIdiom;

namespace {

// The level table's (level, picture id) pairs, kept here independently of the picture table so that
// a picture dropped, renamed or attached to the wrong level shows up.
const std::vector<std::pair<int, std::string>> kLevelPictureIds = {
    {1, "001"},   {2, "026"},   {3, "002"},   {4, "027"},   {5, "004"},   {6, "066"},   {7, "030"},
    {8, "005"},   {9, "031"},   {10, "033"},  {11, "038"},  {12, "035"},  {13, "008"},  {14, "044"},
    {15, "045"},  {16, "032"},  {17, "049"},  {18, "051"},  {19, "062"},  {20, "056"},  {21, "052"},
    {22, "063"},  {23, "053"},  {24, "024"},  {25, "054"},  {26, "055"},  {27, "061"},  {28, "040"},
    {29, "065"},  {30, "067"},  {31, "069"},  {32, "060"},  {33, "070"},  {34, "006"},  {35, "007"},
    {36, "034"},  {37, "011"},  {38, "012"},  {39, "015"},  {40, "042"},  {41, "017"},  {42, "021"},
    {43, "022"},  {44, "036"},  {45, "023"},  {46, "071"},  {47, "073"},  {48, "025"},  {49, "074"},
    {50, "075"},  {51, "029"},  {52, "077"},  {53, "079"},  {54, "016"},  {55, "081"},  {56, "082"},
    {57, "037"},  {58, "083"},  {59, "084"},  {60, "028"},  {61, "085"},  {62, "088"},  {63, "041"},
    {64, "089"},  {65, "091"},  {66, "087"},  {67, "092"},  {68, "094"},  {69, "046"},  {70, "095"},
    {71, "096"},  {72, "129"},  {73, "097"},  {74, "098"},  {75, "047"},  {76, "099"},  {77, "104"},
    {78, "093"},  {79, "106"},  {80, "110"},  {81, "048"},  {82, "111"},  {83, "112"},  {84, "019"},
    {85, "113"},  {86, "115"},  {87, "058"},  {88, "119"},  {89, "125"},  {90, "003"},  {91, "126"},
    {92, "127"},  {93, "059"},  {94, "128"},  {95, "131"},  {96, "014"},  {97, "133"},  {98, "135"},
    {99, "064"},  {100, "137"}, {101, "140"}, {102, "020"}, {103, "141"}, {104, "144"}, {105, "068"},
    {106, "145"}, {107, "146"}, {108, "039"}, {109, "147"}, {110, "149"}, {111, "076"}, {112, "150"},
    {113, "152"}, {114, "043"}, {115, "153"}, {116, "156"}, {117, "078"}, {118, "157"}, {119, "159"},
    {120, "050"}, {121, "161"}, {122, "162"}, {123, "086"}, {124, "163"}, {125, "164"}, {126, "057"},
    {127, "165"}, {128, "166"}, {129, "101"}, {130, "167"}, {131, "168"}, {132, "072"}, {133, "170"},
    {134, "171"}, {135, "103"}, {136, "172"}, {137, "175"}, {138, "080"}, {139, "177"}, {140, "178"},
    {141, "105"}, {142, "179"}, {143, "181"}, {144, "100"}, {145, "182"}, {146, "184"}, {147, "118"},
    {148, "185"}, {149, "186"}, {150, "102"}, {151, "189"}, {152, "191"}, {153, "130"}, {154, "192"},
    {155, "193"}, {156, "109"}, {157, "194"}, {158, "196"}, {159, "154"}, {160, "197"}, {161, "200"},
};

// Decodes UTF-8; false for a malformed string (which the renderer would also refuse to draw).
bool DecodeUtf8(const std::string& s, std::vector<char32_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80             ? 0
                    : (c & 0xe0) == 0xc0 ? 1
                    : (c & 0xf0) == 0xe0 ? 2
                    : (c & 0xf8) == 0xf0 ? 3
                                         : -1;
        if (extra < 0 || i + extra >= s.size()) return false;
        char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3f);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

// Code points that would put a written character on the picture, giving the answer away: CJK
// scripts and symbols, enclosed and squared ideographs (🈶 🉐 ㊗), the mahjong tiles (🀄), and the
// red envelope, whose emoji glyph carries a character.
bool ShowsWrittenCharacter(char32_t cp) {
    return (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xf900 && cp <= 0xfaff) ||
           (cp >= 0xfe30 && cp <= 0xfe4f) || (cp >= 0xff00 && cp <= 0xffef) ||
           (cp >= 0x1f000 && cp <= 0x1f02f) || (cp >= 0x1f200 && cp <= 0x1f2ff) ||
           (cp >= 0x20000 && cp <= 0x3ffff) || cp == 0x1f9e7;
}

TEST(IdiomPictureTable, HasOneCompositionForExactlyTheLevelTablesPictureIds) {
    std::map<std::string, int> expected;
    for (const auto& [level, id] : kLevelPictureIds) expected[id] = level;
    ASSERT_EQ(expected.size(), kLevelPictureIds.size()) << "the reference list repeats an id";

    std::map<std::string, int> actual;
    for (const IdiomPicture& p : IdiomPictures()) {
        EXPECT_TRUE(actual.emplace(p.mId, p.mLevel).second) << "picture " << p.mId << " is defined twice";
    }
    EXPECT_EQ(actual, expected);

    std::vector<std::string> ids = IdiomPictureIds();
    ASSERT_EQ(ids.size(), kLevelPictureIds.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], kLevelPictureIds[i].second) << "ids are not in level order at level " << i + 1;
        const IdiomPicture* found = FindIdiomPicture(ids[i]);
        ASSERT_NE(found, nullptr) << ids[i];
        EXPECT_EQ(found->mId, ids[i]);
    }
    EXPECT_EQ(FindIdiomPicture("199"), nullptr);  // a gap in the id range
}

TEST(IdiomPictureTable, ShowsNoWrittenChineseCharacterAnywhere) {
    for (const IdiomPicture& p : IdiomPictures()) {
        for (const Element& e : p.mElements) {
            std::vector<char32_t> cps;
            ASSERT_TRUE(DecodeUtf8(e.mText, cps)) << "picture " << p.mId << ": malformed UTF-8";
            for (char32_t cp : cps) {
                EXPECT_FALSE(ShowsWrittenCharacter(cp))
                    << "picture " << p.mId << " shows U+" << std::hex << std::uppercase << uint32_t(cp)
                    << " in \"" << e.mText << "\"";
                if (e.mKind == ElementKind::Text) {
                    // Text is for figures and Latin only; anything pictorial belongs in an emoji.
                    EXPECT_LT(cp, char32_t(0x2e80)) << "picture " << p.mId << ": text \"" << e.mText << "\"";
                }
            }
        }
    }
}

TEST(IdiomPictureTable, EveryElementIsPlacedOnThePictureWithAVisibleSize) {
    for (const IdiomPicture& p : IdiomPictures()) {
        EXPECT_FALSE(p.mElements.empty()) << "picture " << p.mId << " is only a background";
        for (size_t i = 0; i < p.mElements.size(); ++i) {
            const Element& e = p.mElements[i];
            SCOPED_TRACE("picture " + p.mId + " element " + std::to_string(i) + " \"" + e.mText + "\"");
            EXPECT_TRUE(e.mX >= 0 && e.mX <= 1 && e.mY >= 0 && e.mY <= 1) << e.mX << ", " << e.mY;
            EXPECT_GT(e.mOpacity, 0.0f);
            EXPECT_LE(e.mOpacity, 1.0f);
            if (e.mKind != ElementKind::Triangle) {
                EXPECT_GT(e.mSize, 0.0f);
                // Beyond this an emoji is stretched past ~2.5x its 136 px bitmap at the 560 px play
                // size and turns soft.
                if (e.mKind == ElementKind::Emoji) {
                    EXPECT_LE(e.mSize, 0.62f);
                }
            }
            if (e.mKind == ElementKind::Emoji || e.mKind == ElementKind::Text) {
                EXPECT_FALSE(e.mText.empty());
            }
        }
    }
}

// Opens the fonts the way the tools do, through fontconfig, once for all rendering tests.
class RenderedPictureTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        sReady = SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
        if (!sReady) return;
        std::string emoji = FindEmojiFontFile();
        std::string text = FindTextFontFile();
        if (!emoji.empty()) sFonts.mEmoji = TTF_OpenFont(emoji.c_str(), 109);
        if (!text.empty()) sFonts.mText = TTF_OpenFont(text.c_str(), 128);
    }
    static void TearDownTestSuite() {
        if (sFonts.mEmoji) TTF_CloseFont(sFonts.mEmoji);
        if (sFonts.mText) TTF_CloseFont(sFonts.mText);
        sFonts = PictureFonts{};
        TTF_Quit();
        SDL_Quit();
    }
    void SetUp() override {
        ASSERT_TRUE(sReady) << "SDL or SDL_ttf did not start: " << SDL_GetError();
        ASSERT_NE(sFonts.mEmoji, nullptr) << "Noto Color Emoji not found through fontconfig: install the "
                                             "Debian package fonts-noto-color-emoji";
        ASSERT_NE(sFonts.mText, nullptr)
            << "no bold sans found through fontconfig: install fonts-noto-cjk or fonts-dejavu-core";
    }

    static Uint32 Pixel(const SDL_Surface* s, int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    }
    static bool Differs(Uint32 a, Uint32 b) {
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 24) return true;
        }
        return false;
    }
    // The share of pixels where two same-sized pictures visibly differ.
    static double DifferingShare(const SDL_Surface* a, const SDL_Surface* b) {
        int differing = 0;
        for (int y = 0; y < a->h; ++y) {
            for (int x = 0; x < a->w; ++x) differing += Differs(Pixel(a, x, y), Pixel(b, x, y));
        }
        return double(differing) / (a->w * a->h);
    }
    static IdiomPicture BackgroundOnly(const IdiomPicture& p) {
        IdiomPicture bare = p;
        bare.mElements.clear();
        return bare;
    }

    static inline bool sReady = false;
    static inline PictureFonts sFonts;
};

TEST_F(RenderedPictureTest, EveryPictureShowsItsElementsOverItsBackground) {
    const int size = 192;
    for (const std::string& id : IdiomPictureIds()) {
        SCOPED_TRACE("picture " + id);
        SDL_Surface* picture = RenderIdiomPicture(id, size, sFonts);
        SDL_Surface* bare = RenderPicture(BackgroundOnly(*FindIdiomPicture(id)), size, sFonts);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(bare, nullptr);
        ASSERT_EQ(picture->w, size);
        ASSERT_EQ(picture->h, size);
        EXPECT_GT(DifferingShare(picture, bare), 0.05);
        std::set<Uint32> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) colours.insert(Pixel(picture, x, y) & 0xf0f0f0);
        }
        EXPECT_GT(colours.size(), 40u) << "too few colours for a picture";
        SDL_FreeSurface(picture);
        SDL_FreeSurface(bare);
    }
}

// A ZWJ sequence the font does not join, or an emoji newer than the font, would come out as
// several glyphs or a box instead of one picture.
TEST_F(RenderedPictureTest, EveryEmojiIsASingleGlyphOfTheEmojiFont) {
    std::set<std::string> emoji;
    for (const IdiomPicture& p : IdiomPictures()) {
        for (const Element& e : p.mElements) {
            if (e.mKind == ElementKind::Emoji) emoji.insert(e.mText);
        }
    }
    for (const std::string& text : emoji) {
        std::vector<char32_t> cps;
        ASSERT_TRUE(DecodeUtf8(text, cps)) << text;
        for (char32_t cp : cps) {
            bool joinerOrSelector = cp == 0x200d || cp == 0xfe0f;
            if (!joinerOrSelector) {
                EXPECT_TRUE(TTF_GlyphIsProvided32(sFonts.mEmoji, Uint32(cp))) << text;
            }
        }
        SDL_Surface* glyph = TTF_RenderUTF8_Blended(sFonts.mEmoji, text.c_str(), {255, 255, 255, 255});
        ASSERT_NE(glyph, nullptr) << text;
        EXPECT_LE(glyph->w, glyph->h * 3 / 2) << text << " is drawn as more than one glyph";
        SDL_FreeSurface(glyph);
    }
}

TEST_F(RenderedPictureTest, PicturesComeOutAtTheAskedSize) {
    // 1 px and an odd size go through the 2x supersampling; 1500 px is drawn directly.
    for (int size : {1, 255, 560, 1500}) {
        SDL_Surface* picture = RenderIdiomPicture("094", size, sFonts);
        ASSERT_NE(picture, nullptr) << size;
        EXPECT_EQ(picture->w, size);
        EXPECT_EQ(picture->h, size);
        EXPECT_EQ(Pixel(picture, size - 1, size - 1) >> 24, 0xffu) << "pictures are opaque";
        SDL_FreeSurface(picture);
    }
}

TEST_F(RenderedPictureTest, BadRequestsGiveNoPictureAndDoNotCrash) {
    const struct {
        const char* id;
        int size;
        bool emojiFont;
    } cases[] = {
        {"999", 256, true},   // out of the id range
        {"199", 256, true},   // a gap in the range
        {"", 256, true},      // no id at all
        {"1", 256, true},     // not three digits
        {"001", 0, true},     // no size
        {"001", -40, true},   // negative size
        {"001", 256, false},  // no emoji font
    };
    for (const auto& c : cases) {
        PictureFonts fonts = sFonts;
        if (!c.emojiFont) fonts.mEmoji = nullptr;
        SDL_Surface* picture = RenderIdiomPicture(c.id, c.size, fonts);
        EXPECT_EQ(picture, nullptr) << "id \"" << c.id << "\" size " << c.size;
        if (picture) SDL_FreeSurface(picture);
    }
}

TEST_F(RenderedPictureTest, ElementsThatCannotBeDrawnAreSkippedAndTheRestIsKept) {
    IdiomPicture broken;
    broken.mId = "test";
    broken.mBackground = Sky(0x336699, 0x99ccff, GroundKind::Water, 0.7f, 0x4fc3f7, 0x0277bd);
    broken.mElements = {
        Emoji("A", 0.5f, 0.5f, 0.4f),             // the emoji font has no letters
        Emoji("\xF0\x9F", 0.5f, 0.5f, 0.4f),      // cut-off UTF-8
        Emoji("", 0.5f, 0.5f, 0.4f),              // nothing to draw
        Text("", 0.5f, 0.5f, 0.2f),               // nothing to write
        Line(0.5f, 0.5f, 0.5f, 0.5f, 0.05f, 0),   // zero length
        Arrow(0.3f, 0.3f, 0.3f, 0.3f, 0.05f, 0),  // zero length
    };
    SDL_Surface* bare = RenderPicture(BackgroundOnly(broken), 128, sFonts);
    SDL_Surface* picture = RenderPicture(broken, 128, sFonts);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(DifferingShare(picture, bare), 0.0) << "a skipped element left marks";

    // Without a text font the text is skipped, but the emoji beside it still appears.
    IdiomPicture mixed = BackgroundOnly(broken);
    mixed.mElements = {Text("42", 0.3f, 0.3f, 0.2f), Emoji("🐄", 0.6f, 0.6f, 0.5f)};
    PictureFonts emojiOnly{sFonts.mEmoji, nullptr};
    SDL_Surface* withoutText = RenderPicture(mixed, 128, emojiOnly);
    ASSERT_NE(withoutText, nullptr);
    EXPECT_GT(DifferingShare(withoutText, bare), 0.05);

    SDL_FreeSurface(withoutText);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(bare);
}

// The text font belongs to the caller (the engine's own font later): drawing outlined figures must
// leave it as it was.
TEST_F(RenderedPictureTest, OutlinedTextLeavesTheCallersFontAsItWas) {
    TTF_SetFontOutline(sFonts.mText, 3);
    SDL_Surface* picture = RenderIdiomPicture("026", 128, sFonts);  // "10" twice, outlined
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(TTF_GetFontOutline(sFonts.mText), 3);
    TTF_SetFontOutline(sFonts.mText, 0);
    SDL_FreeSurface(picture);
}

}  // namespace
