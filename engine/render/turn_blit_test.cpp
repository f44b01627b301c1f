// Turned copies drawn in one pass onto the software target: pixel for pixel what the software
// renderer draws for the same copy, and nothing where the pass does not apply.
#include "engine/render/turn_blit.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/software_target.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

// Each test gets its own target and texture. Its comparisons draw one copy twice over the same
// background, once by the renderer and once by the function under test, and want equal pixels, so
// no expected picture is stored.
class TurnBlitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target.emplace(160, 120);
        ASSERT_TRUE(target->ok()) << SDL_GetError();
        renderer = target->renderer;
        // Art with a clear margin, soft edges and translucent parts, every channel varying.
        SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, 41, 27, 32, RenderDevice::kPixelFormat));
        // The pitch counts bytes, so it is divided by 4 to step over 32-bit pixels. The largest
        // red is 40 * 6 = 240 and the largest green 26 * 9 = 234, so neither wraps in its byte.
        for (int y = 0; y < art->h; ++y)
            for (int x = 0; x < art->w; ++x) {
                // Clear are columns 0 to 2 and 38 to 40 and the top two rows. The bottom row has
                // no margin, so the art is not symmetrical and a wrong flip shows.
                const bool margin = x < 3 || y < 2 || x > 37;
                // Within the margin, pixels whose x + y divides by 4 are translucent, from 40 + 3
                // * 5 = 55 at column 3 to 40 + 37 * 5 = 225 at column 37. The others are opaque.
                const int alpha = margin ? 0 : (x + y) % 4 ? 255 : 40 + x * 5;
                ((Uint32*)art->pixels)[y * art->pitch / 4 + x] =
                    SDL_MapRGBA(art->format, x * 6, y * 9, (x * y) % 256, alpha);
            }
        texture.reset(RenderDevice::CreateTexture(art.get()));
        ASSERT_TRUE(texture);
    }
    void TearDown() override {
        // SDL destroys a renderer's textures along with it, so the texture has to go first.
        texture.reset();
        target.reset();
    }
    // A translucent patterned background, so blending the target's own alpha shows too.
    void Background() {
        // An earlier copy may have left a viewport or clip set. Both are lifted first, or the
        // bands would cover only part of the target and old pixels would remain.
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        // Without blending, the bands replace what was drawn before, alpha included.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        // Twelve bands of 10 rows fill the 120 rows exactly. The last one has colour 220, 43, 145
        // and alpha 120 + 121 = 241, so no band is opaque.
        for (int i = 0; i < 12; ++i) {
            SDL_SetRenderDrawColor(renderer, 20 * i, 230 - 17 * i, 90 + 5 * i, 120 + 11 * i);
            const SDL_Rect band{0, i * 10, 160, 10};
            SDL_RenderFillRect(renderer, &band);
        }
    }
    std::vector<Uint32> Pixels() { return target->Pixels(); }
    struct Copy {
        SDL_FRect dst;
        double angle;
        SDL_FPoint centre;
        int flip;
        // Full modulation by default, so a case may stop after its flip.
        Uint8 r = 255, g = 255, b = 255, a = 255;
        // The clip is relative to the viewport: a clip at 5,5 in a viewport at 20,10 begins at
        // 25,15 on the target.
        std::optional<SDL_Rect> clip, viewport;
    };
    // The target after drawing the copy, by the renderer or by the one pass.
    std::vector<Uint32> Draw(const Copy& c, bool onePass, bool* drawn = nullptr) {
        Background();
        if (c.viewport) SDL_RenderSetViewport(renderer, &*c.viewport);
        if (c.clip) SDL_RenderSetClipRect(renderer, &*c.clip);
        // The texture is shared by all draws of a test, so its modulation and blending are set
        // every time, not inherited from the last copy.
        SDL_SetTextureColorMod(texture.get(), c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture.get(), c.a);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        if (onePass) {
            const bool ok = DrawTurnedCopy(renderer, texture.get(), c.dst, c.angle, c.centre, c.flip);
            // Written only for the one pass; drawing by the renderer leaves it untouched.
            if (drawn) *drawn = ok;
        } else {
            SDL_RenderCopyExF(renderer, texture.get(), nullptr, &c.dst, c.angle, &c.centre,
                              (SDL_RendererFlip)c.flip);
        }
        return Pixels();
    }
    // The asserts leave only this helper, so a loop of cases goes on to the next one after a
    // failure.
    void ExpectSamePixels(const Copy& c) {
        const std::vector<Uint32> expected = Draw(c, false);
        bool drawn = false;
        const std::vector<Uint32> got = Draw(c, true, &drawn);
        // A refused copy leaves the bare background, which would match the renderer wherever the
        // copy shows nothing. The pass must therefore also accept a copy that lies wholly off the
        // target.
        ASSERT_TRUE(drawn);
        ASSERT_EQ(expected.size(), got.size());
        int differing = 0, first = -1;
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != expected[i]) {
                // Only the first difference is kept and the rest are counted, giving one message
                // per copy. Index 1925, say, is reported as x 1925 % 160 = 5, y 1925 / 160 = 12.
                if (first < 0) first = (int)i;
                ++differing;
            }
        EXPECT_EQ(differing, 0) << "first at x " << first % 160 << " y " << first / 160 << ": got "
                                << std::hex << (first >= 0 ? got[first] : 0) << " expected "
                                << (first >= 0 ? expected[first] : 0);
    }
    std::optional<engine::testing::SoftwareTarget> target;
    SDL_Renderer* renderer = nullptr;
    TexturePtr texture;
};

TEST_F(TurnBlitTest, GivesTheRenderersOwnPixels) {
    // Half of 41 by 27, measured from the corner of dst.
    const SDL_FPoint middle{20.5f, 13.5f};
    struct Case {
        const char* what;
        Copy copy;
    } cases[] = {
        {"a little", {{50.0f, 40.0f, 41, 27}, 7.5, middle, 0}},
        {"a lot, at a fraction of a pixel", {{61.7f, 33.2f, 41, 27}, -123.25, middle, 0}},
        {"nearly a right angle", {{61.7f, 33.2f, 41, 27}, 89.999, middle, 0}},
        {"about a corner", {{70.0f, 50.0f, 41, 27}, 45, {0, 0}, 0}},
        {"about a point outside, past a full turn", {{50.0f, 70.0f, 41, 27}, 560, {50.3f, -4.6f}, 0}},
        {"flipped across", {{40.0f, 45.0f, 41, 27}, 33, middle, SDL_FLIP_HORIZONTAL}},
        {"flipped up and across",
         {{40.0f, 45.0f, 41, 27}, -200, {7.2f, 19.9f}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL}},
        {"flipped up", {{40.0f, 45.0f, 41, 27}, 300, middle, SDL_FLIP_VERTICAL}},
        {"faded", {{44.2f, 39.9f, 41, 27}, 21, middle, 0, 255, 255, 255, 90}},
        {"tinted", {{44.2f, 39.9f, 41, 27}, 21, middle, 0, 255, 200, 150}},
        {"tinted and faded", {{44.2f, 39.9f, 41, 27}, -67, middle, 0, 250, 40, 180, 200}},
        {"cut by the clip",
         {{120.0f, 85.0f, 41, 27}, 30, middle, 0, 255, 255, 255, 255, SDL_Rect{10, 5, 130, 95}}},
        {"running off the top left", {{-12.6f, -9.3f, 41, 27}, 52, middle, 0}},
        {"running off the bottom right", {{140.0f, 105.0f, 41, 27}, 80, middle, 0}},
        {"in a moved viewport, clipped",
         {{30.4f, 20.6f, 41, 27},
          140,
          middle,
          0,
          255,
          255,
          255,
          255,
          SDL_Rect{5, 5, 50, 40},
          SDL_Rect{20, 10, 120, 90}}},
        {"wholly off the target", {{200.0f, 50.0f, 41, 27}, 10, middle, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSamePixels(c.copy);
    }
}

TEST_F(TurnBlitTest, GivesTheRenderersOwnPixelsAtAnyAngleAndPlace) {
    // A fixed seed, so a failing copy comes up again at the same step.
    std::mt19937 random(7);
    // With y scaled by 0.7 to between -21 and 105, copies run off every edge, yet the unturned
    // rectangle still overlaps the target. Pivots fall both inside and outside the art.
    std::uniform_real_distribution<float> along(-30, 150), angle(-720, 720), pivot(-10, 50);
    // 0 to 3 gives every mix of the two flip flags; one copy in three is faded.
    std::uniform_int_distribution<int> flip(0, 3), alpha(0, 2);
    for (int i = 0; i < 60; ++i) {
        // Braced initialisers are evaluated from left to right, so the random numbers are drawn in
        // a fixed order.
        Copy c{{along(random), along(random) * 0.7f, 41, 27},
               angle(random),
               {pivot(random), pivot(random)},
               flip(random)};
        c.a = alpha(random) == 0 ? 130 : 255;
        SCOPED_TRACE(i);
        ExpectSamePixels(c);
    }
}

TEST_F(TurnBlitTest, BlendsOneToOneAsTheRendererDoes) {
    // The widths drawn leave remainders after groups of four pixels: the whole 41 leaves one, and
    // the clip's 19 leaves three.
    struct Case {
        const char* what;
        SDL_Rect at;
        std::optional<SDL_Rect> clip, viewport;
    } cases[] = {
        {"inside the target", {50, 40, 41, 27}, {}, {}},
        {"running off the top left", {-13, -9, 41, 27}, {}, {}},
        {"running off the bottom right", {140, 105, 41, 27}, {}, {}},
        {"cut by the clip", {60, 50, 41, 27}, SDL_Rect{70, 55, 19, 13}, {}},
        {"in a moved viewport, clipped", {30, 20, 41, 27}, SDL_Rect{5, 5, 50, 40}, SDL_Rect{20, 10, 120, 90}},
        {"wholly off the target", {200, 50, 41, 27}, {}, {}},
    };
    // Blended, and multiplied in as a kept light over water is.
    for (SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_MOD})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(blend == SDL_BLENDMODE_MOD ? "multiplied" : "blended");
            std::vector<Uint32> expected, got;
            for (bool onePass : {false, true}) {
                // Both passes start from the same pixels, with the viewport and clip lifted,
                // before the case sets its own.
                Background();
                if (c.viewport) SDL_RenderSetViewport(renderer, &*c.viewport);
                if (c.clip) SDL_RenderSetClipRect(renderer, &*c.clip);
                SDL_SetTextureColorMod(texture.get(), 255, 255, 255);
                SDL_SetTextureAlphaMod(texture.get(), 255);
                SDL_SetTextureBlendMode(texture.get(), blend);
                if (onePass)
                    ASSERT_TRUE(BlendOneToOne(renderer, texture.get(), c.at));
                else
                    SDL_RenderCopy(renderer, texture.get(), nullptr, &c.at);
                (onePass ? got : expected) = Pixels();
            }
            // Compared as a plain truth, so a failure names the case without listing pixels.
            EXPECT_TRUE(expected == got);
        }
    // The loop ends on multiplying. Blending is put back so that each refusal below has one cause.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Modulated or not at its own size, it is left to the renderer.
    SDL_SetTextureAlphaMod(texture.get(), 200);
    EXPECT_FALSE(BlendOneToOne(renderer, texture.get(), {10, 10, 41, 27}));
    SDL_SetTextureAlphaMod(texture.get(), 255);
    // One channel slightly below 255 is enough to be refused.
    SDL_SetTextureColorMod(texture.get(), 255, 250, 255);
    EXPECT_FALSE(BlendOneToOne(renderer, texture.get(), {10, 10, 41, 27}));
    SDL_SetTextureColorMod(texture.get(), 255, 255, 255);
    // Modulation is full again here, so only the width, 40 against the texture's 41, can cause the
    // refusal.
    EXPECT_FALSE(BlendOneToOne(renderer, texture.get(), {10, 10, 40, 27}));
}

TEST_F(TurnBlitTest, LeavesToTheRendererWhatItDoesOtherwise) {
    const SDL_FPoint middle{20.5f, 13.5f};
    struct Case {
        const char* what;
        SDL_FRect dst;
        double angle;
        // Each case changes one condition in setUp and puts it back in tearDown.
        std::function<void()> setUp, tearDown;
    } cases[] = {
        {"a right angle, copied texel for texel", {40, 30, 41, 27}, 90, [] {}, [] {}},
        {"a texture to be stretched first", {40, 30, 60, 40}, 30, [] {}, [] {}},
        {"nearest-texel sampling",
         {40, 30, 41, 27},
         30,
         [&] { SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest); },
         [&] { SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear); }},
        {"not blended",
         {40, 30, 41, 27},
         30,
         [&] { SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE); },
         [] {}},
        {"a scaled renderer",
         {40, 30, 41, 27},
         30,
         [&] { SDL_RenderSetScale(renderer, 2, 2); },
         [&] { SDL_RenderSetScale(renderer, 1, 1); }},
        {"copies turned off",
         {40, 30, 41, 27},
         30,
         [] { RenderDevice::SetKeepCopies(false); },
         [] { RenderDevice::SetKeepCopies(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Background();
        const std::vector<Uint32> before = Pixels();
        // Set before setUp, so the case that turns blending off can override it and needs no
        // tearDown: the next round sets it again.
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        c.setUp();
        EXPECT_FALSE(DrawTurnedCopy(renderer, texture.get(), c.dst, c.angle, middle, 0));
        // EXPECT_FALSE does not leave the test, so this runs even after a failure. The keep-copies
        // switch belongs to RenderDevice, not to the fixture, and would otherwise stay off for
        // later tests.
        c.tearDown();
        EXPECT_TRUE(before == Pixels()) << "nothing drawn";
    }
    // A renderer drawing into a texture, or one whose surface nobody told.
    SDL_Texture* canvas =
        SDL_CreateTexture(renderer, RenderDevice::kPixelFormat, SDL_TEXTUREACCESS_TARGET, 64, 64);
    ASSERT_NE(canvas, nullptr);
    SDL_SetRenderTarget(renderer, canvas);
    EXPECT_FALSE(DrawTurnedCopy(renderer, texture.get(), {10, 10, 41, 27}, 30, middle, 0));
    // The renderer goes back to its own surface before the canvas it was drawing into is
    // destroyed.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(canvas);
    RenderDevice::SetRenderer(renderer);
    EXPECT_FALSE(DrawTurnedCopy(renderer, texture.get(), {10, 10, 41, 27}, 30, middle, 0));
    // The surface is told again, so the device is not left without it.
    RenderDevice::SetSoftwareSurface(target->surface);
}

}  // namespace
