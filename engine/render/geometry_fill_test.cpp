// Meshes drawn by the renderer's filler or from a kept picture: opaque ones filled anew (they
// move) are filled without blending, which must give the renderer's own blended pixels, and
// translucent ones must still be blended; a still mesh that multiplies what lies under it, kept
// as a picture, gives the pixels of multiplying triangle by triangle and touches nothing outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/render/geometry_cache.h"
#include "engine/render/render_device.h"
#include "engine/render/software_target.h"

using namespace engine;

namespace {

constexpr int kW = 120, kH = 90;

class GeometryFillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target.emplace(kW, kH);
        ASSERT_TRUE(target->ok()) << SDL_GetError();
        RenderDevice::SetKeepCopies(true);
    }
    void TearDown() override { target.reset(); }
    static TexturePtr Art(bool translucent) {
        SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, 33, 27, 32, RenderDevice::kPixelFormat));
        for (int y = 0; y < art->h; ++y)
            for (int x = 0; x < art->w; ++x)
                ((Uint32*)art->pixels)[y * art->pitch / 4 + x] = SDL_MapRGBA(
                    art->format, x * 7, y * 9, (x * y) % 256, translucent && x % 4 == 0 ? 100 : 255);
        TexturePtr t(RenderDevice::CreateTexture(art.get()));
        if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        return t;
    }
    void Background() {
        SDL_Renderer* ren = target->renderer;
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
        for (int i = 0; i < 9; ++i) {
            SDL_SetRenderDrawColor(ren, 25 * i, 220 - 20 * i, 40 + 15 * i, 255);
            SDL_Rect band{i * 13, 0, 13, kH};
            SDL_RenderFillRect(ren, &band);
        }
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    }
    std::vector<Uint32> Pixels() { return target->Pixels(); }
    std::optional<engine::testing::SoftwareTarget> target;
};

// A grid of cells, each corner its own colour, from (x, y).
void Grid(float x, float y, Uint8 alpha, std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
    constexpr int cols = 5, rows = 4;
    v.clear(), idx.clear();
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            const Uint8 shade = (Uint8)(140 + 21 * i + 7 * j);
            v.push_back({{x + 19.3f * i, y + 16.9f * j},
                         {shade, (Uint8)(shade - 40), 230, alpha},
                         {0.03f + 0.19f * i, 0.05f + 0.23f * j}});
        }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const int a = (j + 1) * (cols + 1) + i, b = a + 1, c = j * (cols + 1) + i + 1, d = c - 1;
            idx.insert(idx.end(), {a, b, c, a, c, d});
        }
}

TEST_F(GeometryFillTest, AMovingMeshGivesTheRenderersOwnBlendedPixels) {
    TexturePtr opaque = Art(false), translucent = Art(true);
    ASSERT_TRUE(opaque && translucent);
    struct Case {
        const char* what;
        SDL_Texture* texture;
        Uint8 vertexAlpha, alphaMod;
    } cases[] = {
        {"opaque art", opaque.get(), 255, 255},
        {"vertex colours only", nullptr, 255, 255},
        {"translucent art", translucent.get(), 255, 255},
        {"translucent corners", opaque.get(), 180, 255},
        {"faded art", opaque.get(), 255, 160},
        {"translucent corners without art", nullptr, 120, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.texture) SDL_SetTextureAlphaMod(c.texture, c.alphaMod);
        GeometryCache cache;
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        for (int f = 0; f < 3; ++f) {
            Grid(-6.4f + 3.7f * f, 8.2f + 1.3f * f, c.vertexAlpha, v, idx);
            RenderDevice::NextFrame();
            Background();
            SDL_RenderGeometry(target->renderer, c.texture, v.data(), (int)v.size(), idx.data(),
                               (int)idx.size());
            const std::vector<Uint32> own = Pixels();
            Background();
            ASSERT_TRUE(cache.Draw(target->renderer, c.texture, v, idx));
            EXPECT_FALSE(cache.drewPicture());
            EXPECT_EQ(Pixels(), own);
            // Whatever it draws with, it leaves blending as it found it.
            SDL_BlendMode blend;
            if (c.texture)
                SDL_GetTextureBlendMode(c.texture, &blend);
            else
                SDL_GetRenderDrawBlendMode(target->renderer, &blend);
            EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);
        }
        if (c.texture) SDL_SetTextureAlphaMod(c.texture, 255);
    }
}

// A grid of cells whose corners each have their own shade, set between pixels and running off
// the right edge, its corner cells left out (as a pond's are): neighbouring triangles share
// every edge, and the picture's box holds pixels the mesh does not cover.
void LightGrid(std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
    constexpr int cols = 7, rows = 5;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            const Uint8 light = (Uint8)(120 + 17 * i + 9 * j);
            v.push_back(
                {{10.4f + 17.3f * i, 6.7f + 15.1f * j}, {light, (Uint8)(light - 30), 250, 255}, {0, 0}});
        }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            if ((i == 0 || i == cols - 1) && (j == 0 || j == rows - 1)) continue;
            const int a = j * (cols + 1) + i, b = a + 1, c = a + cols + 2, d = a + cols + 1;
            idx.insert(idx.end(), {a, b, c, a, c, d});
        }
}

TEST_F(GeometryFillTest, AStillMultipliedMeshKeptAsAPictureGivesTheRenderersOwnPixels) {
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    LightGrid(v, idx);
    GeometryCache cache;
    std::vector<Uint32> frames[4];
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        RenderDevice::NextFrame();
        Background();
        SDL_SetRenderDrawBlendMode(target->renderer, SDL_BLENDMODE_MOD);
        ASSERT_TRUE(cache.Draw(target->renderer, nullptr, v, idx));
        EXPECT_EQ(cache.drewPicture(), f > 1);  // the renderer's own fill for the first frames
        frames[f] = Pixels();
    }
    EXPECT_EQ(frames[2], frames[0]);
    EXPECT_EQ(frames[3], frames[0]);
    // Outside the grid the background is as it was.
    Background();
    const std::vector<Uint32> bare = Pixels();
    for (int y : {2, 85})
        for (int x = 0; x < kW; ++x) EXPECT_EQ(frames[3][y * kW + x], bare[y * kW + x]) << x << "," << y;
    EXPECT_EQ(frames[3][10 * kW + 14], bare[10 * kW + 14]);  // in a corner cell left out
}

TEST_F(GeometryFillTest, AStillTranslucentMeshIsKeptOnlyWhenAskedAndStaysWithinARoundingStep) {
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    Grid(7.6f, 9.1f, 150, v, idx);
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        GeometryCache cache;
        cache.SetKeepTranslucent(keep);
        for (int f = 0; f < 4; ++f) {
            RenderDevice::NextFrame();
            Background();
            SDL_RenderGeometry(target->renderer, nullptr, v.data(), (int)v.size(), idx.data(),
                               (int)idx.size());
            const std::vector<Uint32> own = Pixels();
            Background();
            ASSERT_TRUE(cache.Draw(target->renderer, nullptr, v, idx));
            EXPECT_EQ(cache.drewPicture(), keep && f > 1);
            const std::vector<Uint32> ours = Pixels();
            int most = 0;
            for (size_t i = 0; i < own.size(); ++i)
                for (int s = 0; s < 32; s += 8)
                    most = std::max(most, std::abs((int)((own[i] >> s) & 255) - (int)((ours[i] >> s) & 255)));
            EXPECT_LE(most, 2);
        }
    }
}

}  // namespace
