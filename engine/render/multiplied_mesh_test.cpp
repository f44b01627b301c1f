// Meshes that multiply what lies under them: kept as a picture while they stay the same, they
// give the pixels of the renderer multiplying triangle by triangle, and touch nothing outside.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/geometry_cache.h"
#include "engine/render/render_device.h"
#include "engine/render/software_target.h"

using namespace engine;

namespace {

constexpr int kW = 120, kH = 90;

class MultipliedMeshTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target.emplace(kW, kH);
        ASSERT_TRUE(target->ok()) << SDL_GetError();
        RenderDevice::SetKeepCopies(true);
    }
    void TearDown() override { target.reset(); }
    // A patterned background, then the drawing blend mode set to multiply.
    void Background() {
        SDL_Renderer* ren = target->renderer;
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
        for (int i = 0; i < 9; ++i) {
            SDL_SetRenderDrawColor(ren, 25 * i, 220 - 20 * i, 40 + 15 * i, 255);
            SDL_Rect band{i * 13, 0, 13, kH};
            SDL_RenderFillRect(ren, &band);
        }
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_MOD);
    }
    std::vector<Uint32> Pixels() {
        SDL_RenderPresent(target->renderer);
        const Uint32* p = (const Uint32*)target->surface->pixels;
        return std::vector<Uint32>(p, p + kW * kH);
    }
    std::optional<engine::testing::SoftwareTarget> target;
};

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

TEST_F(MultipliedMeshTest, AStillMultipliedMeshKeptAsAPictureGivesTheRenderersOwnPixels) {
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    LightGrid(v, idx);
    GeometryCache cache;
    std::vector<Uint32> frames[4];
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        RenderDevice::NextFrame();
        Background();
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

}  // namespace
