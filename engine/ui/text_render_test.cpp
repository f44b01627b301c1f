// Rasterising labels: every script draws, colours and alpha come out right, alignment holds, and a
// label drawn as its ink only comes out the same as its whole box.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_pixels.h"
#include "engine/ui/text_test_support.h"
#include "engine/ui/ui_builder.h"

using namespace engine;
using engine::testing::Ink;
using engine::testing::InkOf;
using engine::testing::TextTest;

namespace {

class TextRenderTest : public TextTest {
  protected:
    // The returned pointer owns the surface, and is empty when RenderTextSurface gives nullptr.
    // White is the default so that any other colour in the result must come from a tag or from the
    // test itself.
    static SurfacePtr Render(const std::string& text, TextStyle st = {}, int w = 400, int h = 120,
                             Color color = {1, 1, 1, 1}) {
        return SurfacePtr(RenderTextSurface(text, st, color, w, h));
    }
    // Returns the raw 32-bit value, which has to be decoded with the same surface's format. The
    // coordinates are not checked.
    static Uint32 At(const SDL_Surface* s, int x, int y) {
        return *(const Uint32*)((const Uint8*)s->pixels + y * s->pitch + x * 4);
    }
};

TEST_F(TextRenderTest, TheSurfaceIsExactlyTheBox) {
    // An uneven size would show up any rounding of the box.
    SurfacePtr s = Render("Hello", {}, 123, 45);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 123);
    EXPECT_EQ(s->h, 45);
    EXPECT_EQ(s->format->format, (Uint32)SDL_PIXELFORMAT_RGBA32);
    // Zero and negative sizes take the same early exit, before a surface is created.
    EXPECT_FALSE(Render("Hello", {}, 0, 45));
    EXPECT_FALSE(Render("Hello", {}, 10, -1));
    // Nothing to draw is still a (transparent) box, so the label simply shows nothing.
    SurfacePtr empty = Render("", {}, 20, 10);
    ASSERT_TRUE(empty);
    EXPECT_EQ(InkOf(empty.get(), 0).pixels, 0);
}

// Korean and Japanese samples are drawn with their own faces, the others with SC. Pure red makes
// darkening easy to see: it would lower r while g and b stay at 0.
TEST_F(TextRenderTest, EveryLanguageDrawsInkOfTheLabelColour) {
    struct Case {
        const char* text;
        FontFace face;
    } cases[] = {{"Hello", FontFace::SC},
                 {"你好", FontFace::SC},
                 {"안녕", FontFace::KR},
                 {"こんにちは", FontFace::JP},
                 {"Ça été", FontFace::SC}};
    const Color red{1, 0, 0, 1};
    for (const Case& c : cases) {
        TextStyle st;
        st.face = c.face;
        SurfacePtr s = Render(c.text, st, 400, 120, red);
        Ink ink = InkOf(s.get());
        EXPECT_GT(ink.pixels, 40) << c.text;
        // Partly covered edge pixels keep the colour and only lose alpha: drawn onto a transparent
        // box with ordinary blending they would turn dark.
        int edges = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                Uint8 r, g, b, a;
                SDL_GetRGBA(At(s.get(), x, y), s->format, &r, &g, &b, &a);
                // Untouched pixels are transparent black and would fail the colour check.
                if (a == 0) continue;
                if (a < 200) ++edges;
                // The small slack allows for rounding to 8 bits when compositing. A failed ASSERT
                // leaves the whole test, so one bad glyph does not report thousands of pixels.
                ASSERT_GE(r, 250) << c.text << " at " << x << "," << y << " alpha " << (int)a;
                ASSERT_LE(g + b, 10) << c.text;
            }
        EXPECT_GT(edges, 0) << c.text << ": text is anti-aliased";
    }
}

TEST_F(TextRenderTest, TagsColourTheirPartOfTheLabel) {
    SurfacePtr s = Render("<color=yellow>1</color>/161");
    Ink ink = InkOf(s.get());
    ASSERT_GT(ink.pixels, 0);
    // Walks down one column to the first nearly opaque pixel, passing over soft edges. A column
    // without one yields transparent black, which fails the brightness checks below.
    auto colourAt = [&](int column) {
        for (int y = 0; y < s->h; ++y) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(At(s.get(), column, y), s->format, &r, &g, &b, &a);
            if (a > 200) return SDL_Color{r, g, b, a};
        }
        return SDL_Color{0, 0, 0, 0};
    };
    // The small insets aim past the anti-aliased rim, into the first and the last character.
    SDL_Color first = colourAt(ink.minX + 2), last = colourAt(ink.maxX - 1);
    EXPECT_GT(first.r, 240);
    EXPECT_GT(first.g, 240);
    // Blue tells the two runs apart, since yellow and white are both full in red and green.
    EXPECT_LT(first.b, 20) << "the '1' is yellow";
    EXPECT_GT(last.b, 240) << "the '161' is in the label's white";
}

TEST_F(TextRenderTest, TheLabelAlphaFadesTheInk) {
    // The temporary surface lives until the end of this statement, so it is still there while
    // InkOf reads it.
    Ink full = InkOf(Render("Hello").get(), 0);
    SurfacePtr half = Render("Hello", {}, 400, 120, Color{1, 1, 1, 0.5f});
    Uint8 most = 0;
    for (int y = 0; y < half->h; ++y)
        for (int x = 0; x < half->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(At(half.get(), x, y), half->format, &r, &g, &b, &a);
            most = std::max(most, a);
        }
    // The strongest pixel is a fully covered one: 0.5 * 255 = 127.5, which is written as 128.
    EXPECT_NEAR(most, 128, 2);
    // Fading scales the alpha of the ink but must not lose or add inked pixels.
    EXPECT_EQ(InkOf(half.get(), 0).pixels, full.pixels);
}

TEST_F(TextRenderTest, EmojiAreDrawnInColourAtTheSizeOfTheLetters) {
    TextStyle st;
    st.pixelSize = 48;
    Ink cow = InkOf(Render("🐄", st, 200, 100).get());
    EXPECT_GT(cow.colourful, 20) << "the cow comes from the colour emoji font, not a white glyph";
    // A Han character fills most of its square, which makes it a fair measure for an emoji of the
    // same pixel size.
    Ink han = InkOf(Render("田", st, 200, 100).get());
    ASSERT_GT(han.pixels, 0);
    // Both heights leave out the same one pixel of an inclusive range, so the comparison is
    // unaffected.
    int cowHeight = cow.maxY - cow.minY, hanHeight = han.maxY - han.minY;
    EXPECT_GT(cowHeight, 0.6f * hanHeight);
    EXPECT_LT(cowHeight, 1.3f * hanHeight);
    // On the same line as the letters: not hanging above or below them.
    EXPECT_NEAR(cow.centreY(), han.centreY(), 0.2f * st.pixelSize);
    // Scaled smoothly: the emoji's edge has partly transparent pixels.
    SurfacePtr s = Render("🐄", st, 200, 100);
    EXPECT_GT(InkOf(s.get(), 0).pixels - InkOf(s.get(), 250).pixels, 10);
}

TEST_F(TextRenderTest, AlignmentPlacesTheInkInTheBox) {
    const int w = 300, h = 200;
    // Runs through the nine TextAlign values by number, and splits each into column and row as the
    // renderer does.
    for (int a = 0; a < 9; ++a) {
        TextStyle st;
        st.align = (TextAlign)a;
        Ink ink = InkOf(Render("你好", st, w, h).get());
        ASSERT_GT(ink.pixels, 0) << a;
        int column = a % 3, row = a / 3;
        // Each array holds one measure per column or row: the gap at the near edge, the distance
        // from the middle, the gap at the far edge. The maximum is the last inked pixel, hence the
        // extra 1: in a box 300 wide, ink ending at 295 leaves a gap of 4.
        const float expectX[] = {ink.minX - 0.0f, ink.centreX() - w / 2.0f, w - 1.0f - ink.maxX};
        const float expectY[] = {ink.minY - 0.0f, ink.centreY() - h / 2.0f, h - 1.0f - ink.maxY};
        // Left, right, top and bottom leave only the glyphs' own side bearings and the line's
        // room above and below the letters; centred ink sits within a few pixels of the middle.
        if (column == 1) {
            EXPECT_NEAR(expectX[1], 0, 4) << a;
        } else {
            // A negative gap would mean ink beyond the edge it is aligned to.
            EXPECT_GE(expectX[column], 0) << a;
            EXPECT_LT(expectX[column], 6) << a;
        }
        if (row == 1) {
            EXPECT_NEAR(expectY[1], 0, 5) << a;
        } else {
            EXPECT_GE(expectY[row], 0) << a;
            // The vertical allowance grows with the type: at the default 32 pixels it is 16.
            EXPECT_LT(expectY[row], 0.5f * st.pixelSize) << a;
        }
    }
    // Each line is aligned on its own: a short second line is centred under a long first one.
    TextStyle centred;
    centred.align = TextAlign::UpperCenter;
    SurfacePtr two = Render("Hello world, friends\nHi", centred, w, h);
    Ink second{};
    // Cuts away the top 50 pixels to keep the long first line out of the measurement. The cut
    // belongs to the default text size and would have to move with it.
    SDL_Rect lower{0, 50, w, h - 50};
    SurfacePtr bottom(SDL_CreateRGBSurfaceWithFormat(0, lower.w, lower.h, 32, SDL_PIXELFORMAT_RGBA32));
    // SDL blends surfaces that have alpha by default. NONE copies colour and alpha unchanged.
    SDL_SetSurfaceBlendMode(two.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(two.get(), &lower, bottom.get(), nullptr);
    second = InkOf(bottom.get());
    ASSERT_GT(second.pixels, 0);
    // Only the horizontal centre is compared, so it does not matter that the crop moved the line
    // up by 50.
    EXPECT_NEAR(second.centreX(), w / 2.0f, 4);
}

TEST_F(TextRenderTest, WrappingFollowsTheStyleAndOverflowIsClipped) {
    const std::string text = "Guess the idiom and collect gold coins on every level";
    TextStyle wrapped, single;
    // The wrapped style keeps the default, wrap = true, so the two renders differ in that one
    // field.
    single.wrap = false;
    Ink many = InkOf(Render(text, wrapped, 200, 300).get());
    Ink one = InkOf(Render(text, single, 200, 300).get());
    // Text is aligned to the top by default, so the lowest inked row grows with the number of
    // lines.
    EXPECT_GT(many.maxY, 2.5f * one.maxY) << "wrapped to several lines";
    // The last column is 199, but a gap between letters may fall on it, so ink in the last few
    // columns is enough.
    EXPECT_GT(one.maxX, 195) << "one line runs into the right edge";
    // Text much bigger than its box draws the part that falls inside it.
    TextStyle huge;
    huge.pixelSize = 300;
    huge.align = TextAlign::MiddleCenter;
    huge.wrap = false;
    // Centring puts the start of the glyph far outside the box, on the negative side. The strokes
    // of this character cross in its middle, so the visible part has ink.
    EXPECT_GT(InkOf(Render("田", huge, 50, 40).get()).pixels, 0);
}

TEST_F(TextRenderTest, BoldHasHeavierStrokes) {
    TextStyle bold;
    bold.bold = true;
    for (const char* text : {"Hello", "你好"}) {
        // The count of inked pixels stands in for stroke weight, as text and size are the same on
        // both sides.
        EXPECT_GT(InkOf(Render(text, bold).get()).pixels, 1.2f * InkOf(Render(text).get()).pixels) << text;
    }
}

// Draws each label twice into the same software target, with only the keep-copies setting changed,
// and compares the two frames pixel by pixel. The renderer and the screen size are static state,
// so they are set up before the scene is built.
TEST_F(TextRenderTest, ALabelDrawnAsItsInkOnlyGivesThePixelsOfItsWholeBox) {
    // The software renderer draws straight into this surface, so frames can be read from its
    // memory. The surface has to outlive the renderer.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 300, 160, 32, RenderDevice::kPixelFormat);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(target);
    RenderDevice::SetRenderer(ren);
    RenderDevice::SetViewportOrigin(0, 0);
    Screen::SetSize(300, 160);
    Scene scene;
    scene.MakeCurrent();
    GameObject* root = scene.CreateObject("Canvas");
    // The same 300 x 160 as the target and the screen; the three sizes belong together.
    root->AddComponent<Canvas>()->referenceResolution = {300, 160};
    root->AddComponent<RectTransform>();
    struct Case {
        const char* text;
        // The positions are fractional to bring rounding into play, and the second one pushes the
        // label past the top left corner. Its y is negated when the node is created.
        Vec2 at;
        Color shadow;
    } cases[] = {{"Hi there", {10.6f, 20.3f}, {0, 0, 0, 0}},
                 {"你好", {-30.5f, -5.7f}, {0, 0, 0, 0.5f}},
                 {"   ", {0, 0}, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Uint32> frames[2];
        // The flag doubles as the index: frames[0] is drawn with the setting off, frames[1] with
        // it on.
        for (bool inkOnly : {false, true}) {
            // Set before the label exists, so that its whole life falls under one setting.
            RenderDevice::SetKeepCopies(inkOnly);
            GameObject* o = ui::Node(root, "Label", {0, 1}, {0, 1}, {c.at.x, -c.at.y}, {200, 60});
            Text* label = ui::AddText(o, c.text, 30, {0.9f, 0.5f, 0.2f, 1});
            label->shadowColor = c.shadow;
            // An opaque colour that is not black makes a wrong blend or a dark fringe show as a
            // difference.
            SDL_SetRenderDrawColor(ren, 40, 90, 160, 255);
            SDL_RenderClear(ren);
            RenderSystem::RenderFrame(scene);
            // SDL may queue draw calls, and presenting flushes them, so the pixels must not be
            // read earlier.
            SDL_RenderPresent(ren);
            const Uint32* p = (const Uint32*)target->pixels;
            // Copies the frame as one block, which works because rows of 32-bit pixels have no
            // padding here.
            frames[inkOnly].assign(p, p + 300 * 160);
            // The label has to be gone before the next pass, or two would be drawn on top of each
            // other.
            scene.Destroy(o);
            scene.Tick(0);
        }
        // Exact equality over all 48,000 pixels, with no tolerance.
        EXPECT_TRUE(frames[0] == frames[1]);
        const Uint32 background = frames[1].back();  // the far corner, no label reaches it
        const long inked =
            std::count_if(frames[1].begin(), frames[1].end(), [&](Uint32 v) { return v != background; });
        // Guards against two blank frames passing as equal: the real texts must leave ink, and the
        // one made of spaces must leave none.
        EXPECT_EQ(inked > 0, std::string(c.text) != "   ") << inked;
    }
    RenderDevice::SetKeepCopies(true);
    // The device is static and outlasts this test, so it has to let go of the renderer before that
    // is destroyed.
    RenderDevice::SetRenderer(nullptr);
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(target);
}

TEST(TextPixelsTest, CompositingKeepsStraightAlpha) {
    SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32));
    // A different channel order from dst, so the test also covers reading and writing through each
    // surface's own masks.
    SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    Uint32* d = (Uint32*)dst->pixels;
    Uint32* s = (Uint32*)src->pixels;
    d[0] = SDL_MapRGBA(dst->format, 0, 0, 0, 0);      // transparent
    d[1] = SDL_MapRGBA(dst->format, 0, 0, 255, 255);  // opaque blue
    s[0] = s[1] = SDL_MapRGBA(src->format, 255, 0, 0, 128);
    CompositeOver(src.get(), dst.get(), 0, 0, 1);
    Uint8 r, g, b, a;
    SDL_GetRGBA(d[0], dst->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 255) << "half-covered red over nothing is red at half alpha, not dark red";
    EXPECT_EQ(a, 128);
    SDL_GetRGBA(d[1], dst->format, &r, &g, &b, &a);
    // The source alpha is 128/255, about 0.502. Over opaque blue that leaves 255 * 0.502 = 128 of
    // red and 255 * 0.498 = 127 of blue.
    EXPECT_NEAR(r, 128, 1);
    EXPECT_NEAR(b, 127, 1);
    EXPECT_EQ(a, 255);
    // Off the edge is clipped, not written past the buffer.
    CompositeOver(src.get(), dst.get(), -1, 0, 1);
    // At x = -1 only the second source pixel lands, on the first target pixel; at (5, 5) the
    // clipped area is empty. No result is checked, the calls just have to return.
    CompositeOver(src.get(), dst.get(), 5, 5, 1);
}

TEST(TextPixelsTest, ResizingAveragesWithoutDarkFringes) {
    // A 4x1 strip: two opaque white pixels next to two transparent black ones.
    SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_RGBA32));
    Uint32* p = (Uint32*)src->pixels;
    p[0] = p[1] = SDL_MapRGBA(src->format, 255, 255, 255, 255);
    p[2] = p[3] = SDL_MapRGBA(src->format, 0, 0, 0, 0);
    // Each target pixel averages two source pixels, so the first one sees only opaque white.
    SurfacePtr half(ResizeSurface(src.get(), 2, 1));
    SurfacePtr one(ResizeSurface(src.get(), 1, 1));
    // Enlarging blends neighbours across the border: pixel 3 takes 0.75 of white and 0.25 of
    // clear, giving alpha 191, and its colour must still be 255.
    SurfacePtr wide(ResizeSurface(src.get(), 8, 1));
    ASSERT_TRUE(half && one && wide);
    Uint8 r, g, b, a;
    SDL_GetRGBA(((Uint32*)half->pixels)[0], half->format, &r, &g, &b, &a);
    EXPECT_EQ(a, 255);
    SDL_GetRGBA(((Uint32*)one->pixels)[0], one->format, &r, &g, &b, &a);
    // Two of four pixels are opaque, so the average is 127.5.
    EXPECT_NEAR(a, 128, 1);
    EXPECT_EQ(r, 255) << "transparent black must not grey the average";
    for (int x = 0; x < 8; ++x) {
        SDL_GetRGBA(((Uint32*)wide->pixels)[x], wide->format, &r, &g, &b, &a);
        // A fully clear pixel is written as black, so its colour says nothing.
        if (a > 0) {
            EXPECT_EQ(r, 255) << x;
        }
    }
    EXPECT_FALSE(ResizeSurface(src.get(), 0, 1));
}

}  // namespace
