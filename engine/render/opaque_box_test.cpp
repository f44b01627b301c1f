// The opaque middle of big pictures: found only where every pixel of it is opaque, and art
// copied around it gives the pixels of blending it whole.
#include "engine/render/opaque_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/geometry_cache.h"
#include "engine/render/render_device.h"
#include "engine/render/software_target.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

// A w x h picture whose alpha at each pixel `alpha` gives; colours vary across it.
SDL_Surface* Art(int w, int h, const std::function<int(int x, int y)>& alpha) {
    // The caller gets a raw surface and has to see that it is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderDevice::kPixelFormat);
    // The pitch is in bytes, hence the division by 4 for 32-bit pixels. Alpha is clamped because
    // Card falls below zero far from the card.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ((Uint32*)s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(
                s->format, x % 256, (y * 3) % 256, (x * y) % 256, std::clamp(alpha(x, y), 0, 255));
    return s;
}

// A card with rounded corners and a soft shadow round it, as backdrops are drawn.
int Card(int x, int y, int w, int h, int margin, int radius) {
    // Takes the nearest point of the card's inner rectangle, which is inset by margin plus radius.
    // Measuring from there rounds the corners and leaves the sides straight. At 200 x 150 with
    // margin 8 and radius 20, cx stays within 28..171 and cy within 28..121.
    const float cx = std::clamp((float)x, (float)(margin + radius), (float)(w - 1 - margin - radius));
    const float cy = std::clamp((float)y, (float)(margin + radius), (float)(h - 1 - margin - radius));
    const float d = std::hypot(x - cx, y - cy) - radius;  // outside the card where positive
    // With those sizes, pixel (100, 75) has d -20 and is opaque, (0, 75) has d 8 and gives 24, and
    // (0, 0) has d near 19.6 and gives about -115. The shadow starts just under 120 and is gone 10
    // pixels out.
    return d <= 0 ? 255 : (int)(120 - d * 12);
}

// Each case's alpha function both paints the picture and later judges the box, so the check does
// not depend on how FindOpaqueBox reads pixels.
TEST(OpaqueBoxTest, IsFoundOnlyWhereEveryPixelIsOpaque) {
    // The refused cases fail for different reasons. The ring's middle pixel is clear. The bars
    // leave only rows 109 to 111 around the middle, 900 pixels where a quarter of the picture is
    // 16500. The small card has 4800 pixels, under the 9216 minimum.
    struct Case {
        const char* what;
        int w, h;
        std::function<int(int, int)> alpha;
        bool found;
    } cases[] = {
        {"a card with a shadow", 300, 220, [](int x, int y) { return Card(x, y, 300, 220, 12, 30); }, true},
        {"a round platter", 260, 260,
         [](int x, int y) { return std::hypot(x - 129.5, y - 129.5) < 125 ? 255 : 40; }, true},
        {"a card with a window off the middle", 300, 220,
         [](int x, int y) {
             // The window spans the middle row but misses the middle column, x 150. The run to the
             // right therefore stops at x 200, and the box left of the window is still over a
             // quarter of the picture.
             return x > 200 && x < 240 && y > 30 && y < 190 ? 90 : Card(x, y, 300, 220, 12, 30);
         },
         true},
        {"a ring, clear in the middle", 260, 260,
         [](int x, int y) { return std::hypot(x - 129.5, y - 129.5) > 60 ? 255 : 0; }, false},
        {"thin bars across", 300, 220, [](int, int y) { return y % 4 ? 255 : 100; }, false},
        {"too small to be worth it", 80, 60, [](int x, int y) { return Card(x, y, 80, 60, 3, 8); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurfacePtr art(Art(c.w, c.h, c.alpha));
        const SDL_Rect box = FindOpaqueBox(art.get());
        EXPECT_EQ(box.w > 0, c.found);
        if (box.w <= 0) continue;
        // The box must reach the quarter of the picture that FindOpaqueBox requires, 16500 pixels
        // for 300 x 220.
        EXPECT_GE(box.w * box.h * 4, c.w * c.h);
        // Checked first because the alpha functions also answer for points outside the picture, so
        // the count below would not notice a box that sticks out.
        ASSERT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= c.w && box.y + box.h <= c.h);
        int translucent = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) translucent += c.alpha(x, y) < 255;
        EXPECT_EQ(translucent, 0);
    }
}

// Draws each placement twice, blended whole by the renderer and then through DrawSpriteQuad with
// kept copies, and wants identical pixels. The same is then asked of a turned sprite over several
// frames.
TEST(OpaqueBoxTest, ArtCopiedAroundItsOpaqueMiddleGivesTheBlendedPixels) {
    engine::testing::SoftwareTarget target(320, 240);
    ASSERT_TRUE(target.ok()) << SDL_GetError();
    std::shared_ptr<Sprite> sprite =
        Sprite::FromSurface("card", Art(200, 150, [](int x, int y) { return Card(x, y, 200, 150, 8, 20); }));
    // Clears the clip first, or the previous pass's clip would leave old pixels outside it. The
    // twelve bands of 20 rows cover all 240, each in its own colour, so a misplaced or wrongly
    // blended copy shows.
    auto background = [&] {
        SDL_RenderSetClipRect(target.renderer, nullptr);
        SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_NONE);
        for (int i = 0; i < 12; ++i) {
            SDL_SetRenderDrawColor(target.renderer, 20 * i, 230 - 17 * i, 90, 130 + 10 * i);
            const SDL_Rect band{0, i * 20, 320, 20};
            SDL_RenderFillRect(target.renderer, &band);
        }
    };
    auto pixels = [&] { return target.Pixels(); };
    struct Case {
        const char* what;
        Rect at;
        std::optional<SDL_Rect> clip;
    } cases[] = {
        {"inside the target", {30.6f, 40.2f, 200, 150}, {}},
        {"running off the top left", {-50.5f, -20.8f, 200, 150}, {}},
        {"running off the bottom right", {180.0f, 150.0f, 200, 150}, {}},
        {"cut by the clip", {60.0f, 50.0f, 200, 150}, SDL_Rect{90, 70, 100, 60}},
        {"stretched first", {20.3f, 10.7f, 251, 187}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Uint32> expected, got;
        // The pass without kept copies runs first and fills expected; the second fills got. The
        // last pass leaves kept copies on for the rest of the test.
        for (bool keep : {false, true}) {
            // Without kept copies the stretched art is drawn by the renderer, blended whole.
            RenderDevice::SetKeepCopies(keep);
            background();
            // Has to follow background(), which removes the clip.
            if (c.clip) SDL_RenderSetClipRect(target.renderer, &*c.clip);
            SDL_Texture* tex = sprite->TextureFor((int)c.at.w, (int)c.at.h);
            ASSERT_NE(tex, nullptr);
            if (keep) {
                ASSERT_TRUE(DrawSpriteQuad(*sprite, c.at, 0, {0, 0}, Color{1, 1, 1, 1}));
                got = pixels();
            } else {
                // Blend mode and modulation belong to the texture and outlast a draw, so the
                // reference sets them itself instead of inheriting them.
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(tex, 255, 255, 255);
                SDL_SetTextureAlphaMod(tex, 255);
                const SDL_FRect dst{c.at.x, c.at.y, c.at.w, c.at.h};
                SDL_RenderCopyF(target.renderer, tex, nullptr, &dst);
                expected = pixels();
            }
        }
        EXPECT_TRUE(expected == got);
    }
    // A card dealt askew: its turned copy, kept while the angle holds, is copied round its middle.
    const Rect askew{60.3f, 80.6f, 200, 150};
    const SDL_FPoint pivot{100, 75};
    SDL_Texture* tex = sprite->TextureFor(200, 150);
    SDL_Texture* exact = sprite->StretchedTexture(tex, 200, 150);
    ASSERT_NE(exact, nullptr);
    background();
    SDL_SetTextureBlendMode(exact, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(exact, 255, 255, 255);
    SDL_SetTextureAlphaMod(exact, 255);
    const SDL_FRect dst{askew.x, askew.y, askew.w, askew.h};
    // The reference turns the art 12 degrees counterclockwise about its centre, as the pivot is
    // measured from the destination's corner.
    SDL_RenderCopyExF(target.renderer, exact, nullptr, &dst, -12, &pivot, SDL_FLIP_NONE);
    const std::vector<Uint32> expected = pixels();
    // Repeating the same angle over several frames checks the first draws as well as the later
    // ones, which may come from the kept copy.
    for (int frame = 0; frame < 4; ++frame) {
        RenderDevice::NextFrame();
        background();
        ASSERT_TRUE(DrawSpriteQuad(*sprite, askew, -12, {pivot.x, pivot.y}, Color{1, 1, 1, 1}));
        EXPECT_TRUE(expected == pixels()) << "frame " << frame;
    }

    // Equal pixels alone would also pass if the art were simply blended whole, so this checks that
    // a texture of the same art does get an opaque box.
    SurfacePtr art(Art(200, 150, [](int x, int y) { return Card(x, y, 200, 150, 8, 20); }));
    TexturePtr texture(RenderDevice::CreateTexture(art.get()));
    SDL_Rect box;
    EXPECT_TRUE(RenderDevice::OpaqueBox(texture.get(), box)) << "the art is copied around its middle";
}

}  // namespace

// Compares a mesh filled directly by SDL with the same mesh drawn through a GeometryCache over
// four frames.
TEST(OpaqueBoxTest, AStillMeshsPictureIsCopiedAroundItsOpaqueMiddleWithTheSamePixels) {
    engine::testing::SoftwareTarget target(320, 240);
    ASSERT_TRUE(target.ok()) << SDL_GetError();
    // A slanted, shaded slab: opaque inside, its edges cut across pixels.
    std::vector<SDL_Vertex> slab{{{40.3f, 30.6f}, {250, 120, 40, 255}, {0, 0}},
                                 {{270.8f, 52.1f}, {230, 200, 90, 255}, {1, 0}},
                                 {{255.2f, 205.7f}, {120, 60, 200, 255}, {1, 1}},
                                 {{30.9f, 190.4f}, {40, 180, 160, 255}, {0, 1}}};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    auto draw = [&](bool kept, GeometryCache& cache) {
        SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target.renderer, 90, 140, 200, 160);
        SDL_RenderClear(target.renderer);
        // Without a texture the mesh follows the renderer's draw mode, so both ways of drawing
        // need blending set here.
        SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_BLEND);
        if (kept)
            cache.Draw(target.renderer, nullptr, slab, indices);
        else
            SDL_RenderGeometry(target.renderer, nullptr, slab.data(), (int)slab.size(), indices.data(),
                               (int)indices.size());
        return target.Pixels();
    };
    GeometryCache cache;
    // This call fills directly and leaves the cache untouched, so the cache first sees the mesh in
    // the loop.
    const std::vector<Uint32> expected = draw(false, cache);
    // One cache serves all the frames, since it has to see the mesh unchanged before it draws a
    // picture.
    for (int frame = 0; frame < 4; ++frame) {
        RenderDevice::NextFrame();
        EXPECT_TRUE(expected == draw(true, cache)) << "frame " << frame;
    }
    // Shows that the last frame did come from a picture; plain filling would have matched as well.
    EXPECT_TRUE(cache.drewPicture());
}

// CopyAroundOpaqueBox is called directly with a valid box, yet must fall back to a whole copy in
// each of these modes.
TEST(OpaqueBoxTest, PicturesThatDoNotSimplyBlendAreCopiedWhole) {
    // A picture laid on white that multiplies what lies under it is opaque, yet must darken
    // what it covers; a faded or adding one changes its opaque middle's pixels as well.
    engine::testing::SoftwareTarget target(240, 180);
    ASSERT_TRUE(target.ok()) << SDL_GetError();
    SurfacePtr art(Art(200, 150, [](int x, int y) { return Card(x, y, 200, 150, 8, 20); }));
    TexturePtr texture(RenderDevice::CreateTexture(art.get()));
    SDL_Rect box;
    ASSERT_TRUE(RenderDevice::OpaqueBox(texture.get(), box));
    struct Case {
        const char* what;
        SDL_BlendMode blend;
        Uint8 alpha;
    } cases[] = {{"multiplied", SDL_BLENDMODE_MOD, 255},
                 {"added", SDL_BLENDMODE_ADD, 255},
                 {"faded", SDL_BLENDMODE_BLEND, 128}};
    // The size equals the texture's, as a 1:1 copy requires, and the whole picture fits inside the
    // 240 x 180 target.
    const SDL_Rect at{17, 12, 200, 150};
    auto draw = [&](bool around) {
        SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target.renderer, 60, 150, 210, 255);
        SDL_RenderClear(target.renderer);
        if (around)
            EXPECT_TRUE(CopyAroundOpaqueBox(target.renderer, texture.get(), at, box));
        else
            SDL_RenderCopy(target.renderer, texture.get(), nullptr, &at);
        return target.Pixels();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case sets both mode and alpha, so nothing carries over from the one before.
        SDL_SetTextureBlendMode(texture.get(), c.blend);
        SDL_SetTextureAlphaMod(texture.get(), c.alpha);
        const std::vector<Uint32> expected = draw(false);
        // Multiplied at picture pixel (100, 75), the art's red of 100 over the background's 60
        // gives about 23. Replacing the opaque middle would leave 100 there.
        EXPECT_TRUE(expected == draw(true));
        // The copy around a box switches the texture's mode and ends on plain blending, so a
        // changed mode here would mean that path was taken.
        SDL_BlendMode after;
        SDL_GetTextureBlendMode(texture.get(), &after);
        EXPECT_EQ(after, c.blend) << "the picture keeps its own way of drawing";
    }
}
