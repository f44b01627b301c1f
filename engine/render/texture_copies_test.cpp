// Ready-stretched and ready-turned copies of textures, and pictures of still meshes: drawn 1:1
// they give the renderer's own pixels, and are kept while they are used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/geometry_cache.h"
#include "engine/render/render_device.h"
#include "engine/render/software_target.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stretch_cache.h"
#include "engine/render/turn_cache.h"

using namespace engine;

namespace {

// Holds a 160 x 120 software target, a 37 x 23 texture and the two caches. The pixel tests draw
// one thing the renderer's own way and again through a copy, over the same background, and want
// the two frames equal to the last bit.
class TextureCopiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target.emplace(160, 120);
        ASSERT_TRUE(target->ok()) << SDL_GetError();
        renderer = target->renderer;
        // Art with soft edges and translucent parts: every channel varies across it.
        SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, RenderDevice::kPixelFormat));
        // The multipliers keep red and green from wrapping (36 x 7 is 252, 22 x 11 is 242). On
        // every third diagonal alpha runs from 90 to at most 234, so translucent pixels sit among
        // opaque ones all over the art.
        for (int y = 0; y < art->h; ++y)
            for (int x = 0; x < art->w; ++x)
                ((Uint32*)art->pixels)[y * art->pitch / 4 + x] =
                    SDL_MapRGBA(art->format, x * 7, y * 11, (x * y) % 256, (x + y) % 3 ? 255 : 90 + x * 4);
        texture.reset(RenderDevice::CreateTexture(art.get()));
        ASSERT_TRUE(texture);
    }
    void TearDown() override {
        // The order matters: StretchCache::Clear lets go of its textures without freeing them,
        // leaving that to the renderer, while the fixture's own texture is freed by its deleter.
        // The target therefore goes last.
        cache.Clear();
        turns.Clear();
        texture.reset();
        target.reset();
    }
    // Draws `tex` at dst over a patterned background and returns the target's pixels.
    void Background(const SDL_Rect* clip) {
        // The clip is lifted while the bands are painted, so the whole target is known beforehand
        // and a draw that strays outside the clip shows up in the comparison.
        SDL_RenderSetClipRect(renderer, nullptr);
        // Still NONE on return, which is why tests that draw geometry set blending again after
        // calling this.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        for (int i = 0; i < 8; ++i) {
            SDL_SetRenderDrawColor(renderer, 30 * i, 200 - 20 * i, 90, 255);
            // Eight bands of 15 pixels fill the 120 rows exactly.
            SDL_Rect band{0, i * 15, 160, 15};
            SDL_RenderFillRect(renderer, &band);
        }
        SDL_RenderSetClipRect(renderer, clip);
    }
    std::vector<Uint32> Pixels() { return target->Pixels(); }
    // These settings stay on the texture, not on the draw. A stretched copy is made from the raw
    // pixels and takes none of them over, so source and copy must each be tinted before being
    // drawn.
    static void Tint(SDL_Texture* tex, Uint8 alpha) {
        SDL_SetTextureAlphaMod(tex, alpha);
        SDL_SetTextureColorMod(tex, 255, 220, 180);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    // Draws `tex` at dst over a patterned background and returns the target's pixels.
    std::vector<Uint32> Draw(SDL_Texture* tex, SDL_FRect dst, double angle, SDL_RendererFlip flip,
                             const SDL_Rect* clip, Uint8 alpha, SDL_FPoint centre = {-1, -1}) {
        Background(clip);
        Tint(tex, alpha);
        // A negative x stands for no centre given, while a negative y is a real one. The default
        // lies off the middle, so a turn about the wrong point would not go unnoticed.
        if (centre.x < 0) centre = {dst.w * 0.4f, dst.h * 0.6f};
        SDL_RenderCopyExF(renderer, tex, nullptr, &dst, angle, &centre, flip);
        return Pixels();
    }
    std::optional<engine::testing::SoftwareTarget> target;
    SDL_Renderer* renderer = nullptr;
    TexturePtr texture;
    StretchCache cache;
    TurnCache turns;
};

TEST_F(TextureCopiesTest, DrawnOneToOneItGivesTheRenderersOwnStretchedPixels) {
    // `inner` holds the copy of the third case whole: 20 to 100 by 10 to 60 lies within 10 to 150
    // by 5 to 105. `tight` cuts the turned one, which is allowed because turned copies are
    // stretched whole first.
    const SDL_Rect inner{10, 5, 140, 100}, tight{50, 30, 30, 30};
    struct Case {
        const char* what;
        SDL_FRect dst;
        double angle;
        SDL_RendererFlip flip;
        const SDL_Rect* clip;
        Uint8 alpha;
    } cases[] = {
        {"enlarged, blended", {20.6f, 10.2f, 91.7f, 57.3f}, 0, SDL_FLIP_NONE, nullptr, 255},
        {"shrunk, faded", {3.0f, 40.9f, 29.5f, 17.2f}, 0, SDL_FLIP_NONE, nullptr, 128},
        {"inside the clip", {20.0f, 10.0f, 80.0f, 50.0f}, 0, SDL_FLIP_NONE, &inner, 255},
        {"running off the target", {-30.4f, 70.5f, 120.0f, 80.0f}, 0, SDL_FLIP_NONE, nullptr, 255},
        {"running off the target, clipped", {100.2f, -20.7f, 90.0f, 60.0f}, 0, SDL_FLIP_NONE, &inner, 200},
        {"turned", {40.3f, 20.8f, 70.0f, 45.0f}, 33.5, SDL_FLIP_NONE, nullptr, 255},
        {"turned and clipped", {40.3f, 20.8f, 70.0f, 45.0f}, -71, SDL_FLIP_NONE, &tight, 255},
        {"flipped", {12.0f, 8.0f, 61.0f, 44.0f}, 0, SDL_FLIP_HORIZONTAL, nullptr, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool turned = c.angle != 0 || c.flip != SDL_FLIP_NONE;
        // Set ahead of the question below, which reads the clip from the renderer.
        SDL_RenderSetClipRect(renderer, c.clip);
        ASSERT_TRUE(StretchCache::SameAsStretchedCopy(renderer, c.dst, turned));
        // Sizes are cut to whole pixels as the renderer does it: 91.7 x 57.3 asks for 91 x 57. A
        // copy of any other size would be stretched a second time when drawn.
        SDL_Texture* exact = cache.Get(texture.get(), (int)c.dst.w, (int)c.dst.h);
        ASSERT_NE(exact, nullptr);
        const std::vector<Uint32> expected = Draw(texture.get(), c.dst, c.angle, c.flip, c.clip, c.alpha);
        const std::vector<Uint32> got = Draw(exact, c.dst, c.angle, c.flip, c.clip, c.alpha);
        EXPECT_TRUE(expected == got);
    }
}

TEST_F(TextureCopiesTest, AClipCuttingAnUpturnedCopyInsideTheTargetIsLeftToTheRenderer) {
    // The clip spans 30 to 80 by 20 to 60. A copy at 20 to 100 by 10 to 60 sticks out of it while
    // lying inside the target, so only turning makes it acceptable; one at 35 to 55 by 25 to 45
    // fits whole.
    const SDL_Rect clip{30, 20, 50, 40};
    SDL_RenderSetClipRect(renderer, &clip);
    EXPECT_FALSE(StretchCache::SameAsStretchedCopy(renderer, {20, 10, 80, 50}, false));
    EXPECT_TRUE(StretchCache::SameAsStretchedCopy(renderer, {20, 10, 80, 50}, true));
    EXPECT_TRUE(StretchCache::SameAsStretchedCopy(renderer, {35, 25, 20, 20}, false));
}

TEST_F(TextureCopiesTest, KeepsSizesInUseAndDropsOnesAnAnimationPassedBy) {
    SDL_Texture* a = cache.Get(texture.get(), 50, 30);
    EXPECT_EQ(cache.Get(texture.get(), 50, 30), a) << "kept, not stretched again";
    // An animated size: a new one each frame, while 50 x 30 stays in use.
    for (int f = 0; f < 20; ++f) {
        RenderDevice::NextFrame();
        // Asking again marks the copy as used this frame, before the new size below makes the
        // cache drop what has gone stale.
        EXPECT_EQ(cache.Get(texture.get(), 50, 30), a);
        ASSERT_NE(cache.Get(texture.get(), 60 + f, 40 + f), nullptr);
    }
    // Making a copy on frame n drops those last used before n - 2. What stays is 50 x 30 and the
    // sizes of frames n - 2, n - 1 and n, four in all.
    EXPECT_LE(cache.size(), 4u);
    // A renderer that does not draw with the CPU scales for free: nothing is kept for it.
    RenderDevice::SetRenderer(nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Get(texture.get(), 50, 30), nullptr);
    // Put back so that TearDown runs with the renderer the texture was made on.
    RenderDevice::SetRenderer(renderer);
}

TEST_F(TextureCopiesTest, ATurnedCopyKeptGivesTheRenderersOwnTurnedPixels) {
    const SDL_Rect inner{10, 5, 140, 100};
    struct Case {
        const char* what;
        SDL_FRect dst;
        double angle;
        SDL_FPoint centre;
        SDL_RendererFlip flip;
        const SDL_Rect* clip;
        Uint8 alpha;
    } cases[] = {
        {"a little", {50.0f, 40.0f, 37, 23}, 7.5, {18.5f, 11.5f}, SDL_FLIP_NONE, nullptr, 255},
        {"a lot, at a fraction of a pixel",
         {61.7f, 33.2f, 37, 23},
         -123.25,
         {18.5f, 11.5f},
         SDL_FLIP_NONE,
         nullptr,
         255},
        {"about a corner", {70.0f, 50.0f, 37, 23}, 45, {0, 0}, SDL_FLIP_NONE, nullptr, 255},
        {"about a point outside", {50.0f, 70.0f, 37, 23}, 200, {50.3f, -4.6f}, SDL_FLIP_NONE, nullptr, 255},
        {"faded and flipped", {40.0f, 45.0f, 37, 23}, 300, {18.5f, 11.5f}, SDL_FLIP_VERTICAL, nullptr, 90},
        {"flipped only", {40.0f, 45.0f, 37, 23}, 0, {18.5f, 11.5f}, SDL_FLIP_HORIZONTAL, nullptr, 255},
        {"cut by the clip", {130.0f, 90.0f, 37, 23}, 30, {18.5f, 11.5f}, SDL_FLIP_NONE, &inner, 255},
        {"running off the right and bottom",
         {140.0f, 105.0f, 37, 23},
         80,
         {18.5f, 11.5f},
         SDL_FLIP_NONE,
         nullptr,
         255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the angles seen in the case before, so each case counts its frames from nothing.
        turns.Clear();
        TurnCache::Copy copy;
        // Two frames at the same angle are refused, and the third, after the loop, gets the copy.
        // Every destination is 37 x 23, the texture's own size, so no stretching comes into it.
        for (int f = 0; f < 2; ++f) {
            ASSERT_FALSE(turns.Get(renderer, texture.get(), c.dst, c.angle, c.centre, c.flip, copy))
                << "an angle just reached is drawn the usual way";
            RenderDevice::NextFrame();
        }
        ASSERT_TRUE(turns.Get(renderer, texture.get(), c.dst, c.angle, c.centre, c.flip, copy));
        const std::vector<Uint32> expected =
            Draw(texture.get(), c.dst, c.angle, c.flip, c.clip, c.alpha, c.centre);
        Background(c.clip);
        // Get may succeed without giving a texture. Then nothing is drawn, and the bare background
        // has to equal the expected frame.
        if (copy.texture) {
            Tint(copy.texture, c.alpha);
            int w, h;
            SDL_QueryTexture(copy.texture, nullptr, nullptr, &w, &h);
            // Drawn at the copy's own size, with no angle, centre or flip: those are already in
            // its pixels, and only tint and clip still apply.
            const SDL_Rect at{copy.dx, copy.dy, w, h};
            SDL_RenderCopy(renderer, copy.texture, nullptr, &at);
        }
        EXPECT_TRUE(expected == Pixels());
    }
}

TEST_F(TextureCopiesTest, TurnedCopiesAreKeptOnlyForAnglesThatHold) {
    const SDL_FRect dst{60, 40, 37, 23};
    TurnCache::Copy copy;
    // Spinning: a new angle every frame, none is ever made.
    for (int f = 0; f < 10; ++f) {
        RenderDevice::NextFrame();
        EXPECT_FALSE(turns.Get(renderer, texture.get(), dst, f * 9.0, {18, 11}, 0, copy));
    }
    EXPECT_LE(turns.size(), 4u) << "angles passed by are forgotten";
    // Turning in steps slower than the frames: each angle holds two frames, none is kept.
    for (int f = 0; f < 12; ++f) {
        // f / 2 gives 100, 100, 109, 109 and so on: each angle is gone before the third frame that
        // would earn it a copy.
        RenderDevice::NextFrame();
        EXPECT_FALSE(turns.Get(renderer, texture.get(), dst, 100 + (f / 2) * 9.0, {18, 11}, 0, copy));
    }
    // Near the top-left corner of the target the renderer rounds the landing place the other way.
    for (int f = 0; f < 3; ++f) {
        // Three frames at one angle would be enough elsewhere, so the refusal on the last of them
        // comes from the place and not from the wait.
        RenderDevice::NextFrame();
        EXPECT_FALSE(turns.Get(renderer, texture.get(), {2, 3, 37, 23}, 30, {18, 11}, 0, copy));
    }
    // A texture not at the copy's size is stretched by the renderer first: not for this cache.
    RenderDevice::NextFrame();
    EXPECT_FALSE(turns.Get(renderer, texture.get(), {60, 40, 50, 30}, 30, {18, 11}, 0, copy));
    RenderDevice::NextFrame();
    EXPECT_FALSE(turns.Get(renderer, texture.get(), {60, 40, 50, 30}, 30, {18, 11}, 0, copy));
}

// An opaque texture for meshes: every pixel differs from its neighbours.
TexturePtr OpaqueArt() {
    SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, RenderDevice::kPixelFormat));
    // No channel wraps: 15 x 16 is 240, and 255 - x * y goes no lower than 30. Alpha is 255
    // throughout, since the test of still meshes needs a texture without translucent pixels.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ((Uint32*)art->pixels)[y * art->pitch / 4 + x] =
                SDL_MapRGBA(art->format, x * 16, y * 16, 255 - x * y, 255);
    return TexturePtr(RenderDevice::CreateTexture(art.get()));
}

std::vector<SDL_Vertex> Fan(float cx, float cy, float r, Uint8 alpha) {
    std::vector<SDL_Vertex> v;
    // Vertex 0 is the centre, as `i ? 1 : 0` takes away its radius; the other six lie on the rim,
    // 1.1 radians apart. They run from 1.1 to 6.6, short of a full turn, so the fan has a gap. The
    // texture coordinates follow the same circle, scaled to 0 to 1.
    for (int i = 0; i < 7; ++i) {
        const float a = i * 1.1f;
        v.push_back({{cx + r * std::cos(a) * (i ? 1 : 0), cy + r * std::sin(a) * (i ? 1 : 0)},
                     {(Uint8)(40 * i), (Uint8)(250 - 30 * i), 128, alpha},
                     {0.5f + 0.5f * std::cos(a) * (i ? 1 : 0), 0.5f + 0.5f * std::sin(a) * (i ? 1 : 0)}});
    }
    return v;
}

TEST_F(TextureCopiesTest, AStillOpaqueMeshIsDrawnFromItsPictureWithTheSamePixels) {
    TexturePtr art = OpaqueArt();
    // Five triangles around the centre, then 2, 4, 6 laid over them, so the order in which
    // triangles are drawn shows in the pixels.
    const std::vector<int> fan = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 2, 4, 6};
    struct Case {
        const char* what;
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        bool kept;
    } cases[] = {
        {"textured, between pixels", art.get(), Fan(70.3f, 55.7f, 40, 255), true},
        {"vertex colours only", nullptr, Fan(90.5f, 60.2f, 35, 255), true},
        {"reaching past the top left", art.get(), Fan(15.2f, 10.9f, 40, 255), true},
        {"reaching past the bottom right", art.get(), Fan(150.6f, 110.1f, 40, 255), true},
        {"translucent", art.get(), Fan(70.3f, 55.7f, 40, 200), false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new cache for each case, so no frames are counted from the mesh before.
        GeometryCache cache;
        std::vector<Uint32> frames[4];
        for (int f = 0; f < 4; ++f) {
            RenderDevice::NextFrame();
            Background(nullptr);
            // SDL blends geometry without a texture by the renderer's draw blend mode, which
            // Background has left at NONE.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            ASSERT_TRUE(cache.Draw(renderer, c.texture, c.vertices, fan));
            // The first two frames draw the triangles and the next two use the picture, but only
            // for opaque meshes: with a vertex alpha of 200 it never comes to that.
            EXPECT_EQ(cache.drewPicture(), c.kept && f > 1);
            frames[f] = Pixels();
        }
        EXPECT_TRUE(frames[0] == frames[1] && frames[0] == frames[2] && frames[0] == frames[3]);
    }
    // A mesh that moves is drawn anew.
    GeometryCache cache;
    // The centre shifts one pixel a frame, so no two draws get the same vertices.
    for (int f = 0; f < 3; ++f) {
        RenderDevice::NextFrame();
        ASSERT_TRUE(cache.Draw(renderer, art.get(), Fan(60.0f + f, 50, 30, 255), fan));
        EXPECT_FALSE(cache.drewPicture());
    }
}

TEST_F(TextureCopiesTest, ArtOpaqueButForItsRimIsCopiedWithTheSamePixels) {
    // Rasterised art filling its canvas: the last row and column only partly covered.
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 32, RenderDevice::kPixelFormat);
    // Alpha is 255 except in the last row and column, where it runs from 60 at x = 0 to 135 at x =
    // 15.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            ((Uint32*)art->pixels)[y * art->pitch / 4 + x] =
                SDL_MapRGBA(art->format, x * 16, y * 20, 99, x == 15 || y == 11 ? 60 + x * 5 : 255);
    std::shared_ptr<Sprite> sprite = Sprite::FromSurface("rim", art);
    // Asked for at the art's own 16 x 12, so neither way of drawing it has to stretch.
    SDL_Texture* tex = sprite->TextureFor(16, 12);
    ASSERT_NE(tex, nullptr);
    EXPECT_FALSE(RenderDevice::IsOpaque(tex));
    ASSERT_TRUE(RenderDevice::IsOpaqueInsideRim(tex));
    // With the origin at zero, the places given to DrawSpriteQuad and those given straight to SDL
    // mean the same pixels.
    RenderDevice::SetViewportOrigin(0, 0);
    // One place inside the target, one off its left edge and one off the top right corner (150.1 +
    // 16 is past 160), each at a fraction of a pixel.
    for (SDL_FPoint at : {SDL_FPoint{20.4f, 30.8f}, SDL_FPoint{-5.5f, 100.2f}, SDL_FPoint{150.1f, -3.0f}}) {
        SCOPED_TRACE(at.x);
        Background(nullptr);
        // Set anew on every pass, since drawing the sprite in the pass before may have left other
        // values on the texture.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        const SDL_FRect dst{at.x, at.y, 16, 12};
        SDL_RenderCopyF(renderer, tex, nullptr, &dst);
        const std::vector<Uint32> expected = Pixels();
        Background(nullptr);
        ASSERT_TRUE(DrawSpriteQuad(*sprite, {at.x, at.y, 16, 12}, 0, {8, 6}, Color{1, 1, 1, 1}));
        EXPECT_TRUE(expected == Pixels());
    }
}

TEST_F(TextureCopiesTest, ANineSliceComposedOnceGivesThePixelsOfItsPiecesDrawnOneByOne) {
    // 24 x 24 design pixels, 8-pixel borders; soft corners, every pixel its own colour.
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, RenderDevice::kPixelFormat);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // How far a pixel lies into the border: 0 for 8 to 15, rising to 8 at either edge.
            // Alpha falls with the square of it: 4 pixels in on one axis gives 255 - 64 = 191, and
            // at the edge 255 - 256 is held at 0 instead of wrapping.
            const int dx = std::max({0, 8 - x, x - 15}), dy = std::max({0, 8 - y, y - 15});
            ((Uint32*)art->pixels)[y * art->pitch / 4 + x] = SDL_MapRGBA(
                art->format, x * 10, y * 10, 200, (Uint8)std::max(0, 255 - (dx * dx + dy * dy) * 4));
        }
    std::shared_ptr<Sprite> sprite = Sprite::FromSurface("panel", art);
    sprite->SetBorder({8, 8, 8, 8});
    RenderDevice::SetViewportOrigin(0, 0);
    // Cuts the last case at the left and the top: that panel starts at 0, 0.
    const SDL_Rect inner{10, 5, 140, 100};
    struct Case {
        const char* what;
        Rect r;
        float borderScale;
        const SDL_Rect* clip;
        Color tint;
    } cases[] = {
        {"wide", {10.3f, 20.6f, 120, 40}, 1, nullptr, {1, 1, 1, 1}},
        {"tall, borders scaled", {40, 5, 50, 100}, 1.7f, nullptr, {1, 0.8f, 0.5f, 1}},
        {"faded", {20, 30, 90, 60}, 1, nullptr, {1, 1, 1, 0.5f}},
        {"smaller than its corners", {70, 40, 12, 9}, 1, nullptr, {1, 1, 1, 1}},
        {"running off the target", {-20, 90, 100, 60}, 1.3f, nullptr, {1, 1, 1, 1}},
        {"cut by the clip", {0, 0, 80, 60}, 1, &inner, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Uint32> frames[2];
        // First with no copies kept, so the pieces are drawn one by one, then with copies; `keep`
        // doubles as the index of the frame.
        for (bool keep : {false, true}) {
            RenderDevice::SetKeepCopies(keep);
            Background(c.clip);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            ASSERT_TRUE(DrawSlicedQuad(*sprite, c.r, c.borderScale, c.tint));
            frames[keep] = Pixels();
        }
        RenderDevice::SetKeepCopies(true);
        EXPECT_TRUE(frames[0] == frames[1]);
    }
    // Equal frames alone would also come from drawing the pieces both times; a kept texture shows
    // that the second way was really taken.
    EXPECT_GT(sprite->stretchedTextureCount(), 0u) << "composed pictures are kept";
}

}  // namespace
