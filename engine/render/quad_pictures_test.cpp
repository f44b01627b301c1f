// Meshes of rectangles drawn from kept pictures of them: the renderer's own pixels for opaque art
// wherever the rectangles stand, a rounding step at most for translucent art, and nothing
// drawn for meshes of other shapes.
#include "engine/render/quad_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/software_target.h"

using namespace engine;

namespace {

constexpr int kW = 160, kH = 120;

class QuadPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target.emplace(kW, kH);
        ASSERT_TRUE(target->ok()) << SDL_GetError();
        RenderDevice::SetKeepCopies(true);
    }
    void TearDown() override { target.reset(); }

    // Art whose every channel varies from texel to texel; translucent in places if asked.
    static TexturePtr Art(bool translucent) {
        SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, 41, 29, 32, RenderDevice::kPixelFormat));
        for (int y = 0; y < art->h; ++y)
            for (int x = 0; x < art->w; ++x)
                ((Uint32*)art->pixels)[y * art->pitch / 4 + x] = SDL_MapRGBA(
                    art->format, x * 6, y * 9, (x * y) % 256, translucent && (x + y) % 3 ? 60 + x * 4 : 255);
        TexturePtr t(RenderDevice::CreateTexture(art.get()));
        if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        return t;
    }
    // A grid of cols x rows tiles of `size` pixels from (x, y), each the whole texture. Corners
    // go bottom-left first (as a mesh with y up names them) or top-left first.
    static void Grid(float x, float y, float size, int cols, int rows, bool bottomFirst,
                     std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
        v.clear(), idx.clear();
        const SDL_Color white{255, 255, 255, 255};
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const float x0 = x + c * size, x1 = x + (c + 1) * size, y0 = y + r * size,
                            y1 = y + (r + 1) * size;
                const int base = (int)v.size();
                if (bottomFirst)
                    v.insert(v.end(), {{{x0, y1}, white, {0, 1}},
                                       {{x1, y1}, white, {1, 1}},
                                       {{x1, y0}, white, {1, 0}},
                                       {{x0, y0}, white, {0, 0}}});
                else
                    v.insert(v.end(), {{{x0, y0}, white, {0, 0}},
                                       {{x1, y0}, white, {1, 0}},
                                       {{x1, y1}, white, {1, 1}},
                                       {{x0, y1}, white, {0, 1}}});
                idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
    }
    void Background() {
        SDL_Renderer* ren = target->renderer;
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
        for (int i = 0; i < 8; ++i) {
            SDL_SetRenderDrawColor(ren, 30 * i, 200 - 20 * i, 90, 255);
            SDL_Rect band{0, i * 15, kW, 15};
            SDL_RenderFillRect(ren, &band);
        }
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    }
    std::vector<Uint32> Pixels() { return target->Pixels(); }
    // The mesh as the renderer fills it, then as `pictures` draws it, each over the background.
    std::pair<std::vector<Uint32>, std::vector<Uint32>> DrawBoth(QuadPictures& pictures, SDL_Texture* art,
                                                                 const std::vector<SDL_Vertex>& v,
                                                                 const std::vector<int>& idx) {
        RenderDevice::NextFrame();
        Background();
        SDL_RenderGeometry(target->renderer, art, v.data(), (int)v.size(), idx.data(), (int)idx.size());
        std::vector<Uint32> own = Pixels();
        Background();
        EXPECT_TRUE(pictures.Draw(target->renderer, art, v, idx));
        return {std::move(own), Pixels()};
    }
    // The largest difference in any channel between two frames.
    static int LargestStep(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int most = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (int s = 0; s < 32; s += 8)
                most = std::max(most, std::abs((int)((a[i] >> s) & 255) - (int)((b[i] >> s) & 255)));
        return most;
    }
    std::optional<engine::testing::SoftwareTarget> target;
};

TEST_F(QuadPicturesTest, TilesFollowingACameraGiveTheRenderersOwnPixels) {
    TexturePtr art = Art(false);
    ASSERT_TRUE(art);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    // A camera gliding by fractions of a pixel over a grid of tiles of a fractional size, which
    // runs off every edge of the target (corners below zero round toward it).
    for (bool bottomFirst : {true, false})
        for (Uint8 tint : {255, 150}) {
            QuadPictures pictures;
            SDL_SetTextureColorMod(art.get(), 255, tint, 200);
            for (int f = 0; f < 40; ++f) {
                SCOPED_TRACE(::testing::Message()
                             << "bottom first " << bottomFirst << ", tint " << (int)tint << ", frame " << f);
                const float x = -47.3f + f * 1.37f, y = -31.8f + f * 0.91f;
                Grid(x, y, 30.37f, 8, 6, bottomFirst, v, idx);
                const auto [own, ours] = DrawBoth(pictures, art.get(), v, idx);
                ASSERT_EQ(ours, own);
            }
            // Tiles are 29 to 31 pixels a side (one across zero loses a pixel to the rounding):
            // a few pictures serve the whole grid. Rectangles the renderer copies rather than
            // fills (corners named from the top-left) are left to it.
            if (bottomFirst)
                EXPECT_TRUE(pictures.size() >= 2 && pictures.size() <= 9) << pictures.size();
            else
                EXPECT_EQ(pictures.size(), 0u);
        }
}

TEST_F(QuadPicturesTest, TranslucentTilesDifferByARoundingStepAtMost) {
    TexturePtr art = Art(true);
    ASSERT_TRUE(art);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    QuadPictures pictures;
    for (int f = 0; f < 10; ++f) {
        SCOPED_TRACE(f);
        Grid(-12.6f + f * 2.3f, 5.2f + f * 0.7f, 27.8f, 7, 4, true, v, idx);
        const auto [own, ours] = DrawBoth(pictures, art.get(), v, idx);
        EXPECT_LE(LargestStep(ours, own), 2);
    }
}

TEST_F(QuadPicturesTest, OtherShapesAreLeftToTheRenderer) {
    TexturePtr art = Art(false);
    ASSERT_TRUE(art);
    const SDL_Color white{255, 255, 255, 255};
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    } cases[] = {
        {"a turned square",
         {{{80, 20}, white, {0, 0}},
          {{120, 60}, white, {1, 0}},
          {{80, 100}, white, {1, 1}},
          {{40, 60}, white, {0, 1}}},
         {0, 1, 2, 0, 2, 3}},
        {"two triangles sharing a side, not a diagonal",
         {{{20, 20}, white, {0, 0}},
          {{60, 20}, white, {1, 0}},
          {{60, 60}, white, {1, 1}},
          {{20, 60}, white, {0, 1}}},
         {0, 1, 2, 0, 1, 3}},
        {"a lone triangle",
         {{{20, 20}, white, {0, 0}}, {{60, 20}, white, {1, 0}}, {{60, 60}, white, {1, 1}}},
         {0, 1, 2}},
        {"a rectangle then a triangle past it",
         {{{20, 20}, white, {0, 0}},
          {{60, 20}, white, {1, 0}},
          {{60, 60}, white, {1, 1}},
          {{20, 60}, white, {0, 1}},
          {{100, 90}, white, {0, 1}}},
         {0, 1, 2, 0, 2, 3, 2, 3, 4, 1, 2, 4}},
        {"an index past the end",
         {{{20, 20}, white, {0, 0}},
          {{60, 20}, white, {1, 0}},
          {{60, 60}, white, {1, 1}},
          {{20, 60}, white, {0, 1}}},
         {0, 1, 2, 0, 2, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuadPictures pictures;
        Background();
        const std::vector<Uint32> before = Pixels();
        EXPECT_FALSE(pictures.Draw(target->renderer, art.get(), c.vertices, c.indices));
        EXPECT_EQ(Pixels(), before);  // nothing drawn: the caller draws it all
    }
    // Without kept copies (an accelerated renderer, or a test comparing the two) it draws nothing.
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    Grid(10, 10, 20, 2, 2, true, v, idx);
    RenderDevice::SetKeepCopies(false);
    QuadPictures pictures;
    EXPECT_FALSE(pictures.Draw(target->renderer, art.get(), v, idx));
    RenderDevice::SetKeepCopies(true);
}

}  // namespace
