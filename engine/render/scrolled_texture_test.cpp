// Drifting textures copied by whole pixels: the tile shifted and wrapped over the covered runs, times
// the mesh's colours, through a MeshRenderer; and drawn the usual way wherever that does not apply.
#include "engine/render/scrolled_texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/software_target.h"
#include "engine/render/sprite.h"

using namespace engine;

namespace {

Uint32 Argb(int a, int r, int g, int b) {
    return (Uint32)a << 24 | (Uint32)r << 16 | (Uint32)g << 8 | (Uint32)b;
}
Uint32& At(SDL_Surface* s, int x, int y) {
    return ((Uint32*)((Uint8*)s->pixels + (size_t)y * s->pitch))[x];
}
SurfacePtr Picture(int w, int h, const std::function<Uint32(int x, int y)>& pixel) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderDevice::kPixelFormat));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) At(s.get(), x, y) = pixel(x, y);
    return s;
}
// Channel by channel, as a picture multiplies what lies under it; the alpha of `under` stays.
Uint32 Multiply(Uint32 by, Uint32 under) {
    Uint32 out = under & 0xff000000u;
    for (int shift : {0, 8, 16}) out |= ((by >> shift & 255) * (under >> shift & 255) / 255) << shift;
    return out;
}
int Mod(long long v, int n) {
    return (int)(((v % n) + n) % n);
}

TEST(ScrolledTextureTest, RunsTakeTheTileShiftedAndWrappedTimesTheShadeInsideTheClipOnly) {
    // A tile of 7 x 5 with every texel its own; runs longer than the tile, past its edge, in
    // rows beyond its height, and some cut by the clip.
    SurfacePtr tile = Picture(7, 5, [](int x, int y) { return Argb(255, 30 * x, 40 * y, 200 - 9 * x * y); });
    SurfacePtr shade =
        Picture(40, 12, [](int x, int y) { return Argb(255, 255 - 5 * x, 100 + 10 * y, 128); });
    const std::vector<PixelRun> runs = {{0, 0, 40}, {1, 3, 9}, {4, 6, 7}, {7, 2, 30}, {11, 25, 40}};
    const SDL_Point at{3, 2};
    const SDL_Rect clip{5, 0, 30, 12};  // cuts rows 11 and beyond, and the left and right
    struct Case {
        int shiftX, shiftY;
        bool shaded;
    } cases[] = {{0, 0, false},
                 {3, 4, true},
                 {-1, -6, true},
                 {7 * 1000 + 2, 5 * 313 + 4, false},
                 {-7 * 9999 - 5, -123456, true},
                 {2147483647, -2147483647 - 1, true}};
    const Uint32 untouched = Argb(255, 1, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shiftX << ", " << c.shiftY << (c.shaded ? " shaded" : ""));
        SurfacePtr target = Picture(48, 16, [&](int, int) { return untouched; });
        CopyScrolledRuns(tile.get(), c.shiftX, c.shiftY, c.shaded ? shade.get() : nullptr, runs, target.get(),
                         at, clip);
        int written = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 48; ++x) {
                const int rx = x - at.x, ry = y - at.y;
                bool inRun = false;
                for (const PixelRun& r : runs) inRun = inRun || (r.y == ry && rx >= r.x0 && rx < r.x1);
                const bool drawn =
                    inRun && x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                Uint32 expected = untouched;
                if (drawn) {
                    expected =
                        At(tile.get(), Mod((long long)rx + c.shiftX, 7), Mod((long long)ry + c.shiftY, 5));
                    if (c.shaded) expected = Multiply(At(shade.get(), rx, ry), expected);
                    ++written;
                }
                ASSERT_EQ(At(target.get(), x, y), expected) << "at " << x << ", " << y;
            }
        EXPECT_GT(written, 60);
    }
}

// A round pond of small square cells on a 200 x 200 target, 100 pixels a unit: the texture
// repeats every half unit, 50 pixels, and the light falls off from the upper left.
class ScrolledMeshTest : public ::testing::Test {
  protected:
    static constexpr int kSide = 200, kTile = 50;
    static constexpr Uint32 kBackground = 0xff000000u;

    void SetUp() override {
        ASSERT_TRUE(target.ok());
        Build();
    }

    // A fresh scene: the camera, and the pond with its scrolled copy on.
    void Build() {
        scene = std::make_unique<Scene>();
        scene->MakeCurrent();
        AddCamera(*scene);
        water = scene->CreateObject("Water")->AddComponent<MeshRenderer>();
        constexpr float cell = 0.1f;
        for (int j = -9; j <= 9; ++j)
            for (int i = -9; i <= 9; ++i) {
                const Vec2 p{i * cell, j * cell};
                water->mesh.vertices.push_back({p.x, p.y, 0});
                water->mesh.uv.push_back(p / 0.5f);
                const float light = 1 - 0.3f * Vec2::Distance(p, {-0.5f, 0.5f});
                water->mesh.colors.push_back({light, light * 0.9f, light, 1});
            }
        for (int j = 0; j < 18; ++j)
            for (int i = 0; i < 18; ++i) {
                if (std::hypot((i - 8.5f) * cell, (j - 8.5f) * cell) > 0.8f) continue;
                const int a = j * 19 + i, b = a + 1, cc = a + 20, d = a + 19;
                water->mesh.triangles.insert(water->mesh.triangles.end(), {a, b, cc, a, cc, d});
            }
        water->material->texture = TileSprite(255);
        water->material->textureSize = 64;  // drawn the usual way the texture is sampled from 64 pixels
        water->material->repeatTexture = true;
        water->fillEveryTriangle = true;
        water->scrollByWholePixels = true;
    }
    static void AddCamera(Scene& s) {
        GameObject* c = s.CreateObject("Camera");
        c->transform().SetLocalPosition({0, 0, -10});
        auto* cam = c->AddComponent<Camera>();
        cam->orthographicSize = 1;
        cam->backgroundColor = Color::RGB(0x000000);
    }

    // A texture whose every texel differs from its neighbours, at whatever size it is drawn.
    static std::shared_ptr<Sprite> TileSprite(int alpha) {
        return std::make_shared<Sprite>("Tile", 64.0f, 64.0f, [alpha](int w, int h) {
            return Picture(w, h,
                           [&](int x, int y) {
                               return Argb(alpha, x * 255 / w, y * 255 / h, (x * 7 + y * 13) & 255);
                           })
                .release();
        });
    }
    // The target after drawing the scene `frames` times.
    std::vector<Uint32> Frames(int frames) {
        for (int i = 0; i < frames; ++i) RenderSystem::RenderFrame(*scene);
        return target.Pixels();
    }
    // The mesh filled in its colours only, or in white (its cover).
    std::vector<Uint32> Plain(bool coloured) {
        Scene plain;
        plain.MakeCurrent();
        AddCamera(plain);
        auto* mesh = plain.CreateObject("Plain")->AddComponent<MeshRenderer>();
        mesh->mesh = water->mesh;
        mesh->mesh.uv.clear();
        if (!coloured) mesh->mesh.colors.clear();
        mesh->fillEveryTriangle = true;
        RenderSystem::RenderFrame(plain);
        std::vector<Uint32> pixels = target.Pixels();
        scene->MakeCurrent();
        return pixels;
    }

    engine::testing::SoftwareTarget target{kSide, kSide};
    std::unique_ptr<Scene> scene;
    MeshRenderer* water = nullptr;
};
TEST_F(ScrolledMeshTest, TheTileIsCopiedAtItsScreenSizeShiftedByTheOffsetInWholePixelsTimesTheColours) {
    const std::vector<Uint32> cover = Plain(false), light = Plain(true);
    SurfacePtr tile(TileSprite(255)->Rasterize(kTile, kTile));
    int covered = 0;
    for (Uint32 p : cover) covered += p != kBackground;
    ASSERT_GT(covered, 15000);
    // Still offsets, a slow drift's fraction of a pixel, large ones either way, an hour's drift
    // and ten hours'.
    const Vec2 offsets[] = {{0, 0},
                            {0.3f, -0.7f},
                            {0.0131f, 0.0077f},
                            {-2.26f, 5.5f},
                            {1234.02f, -777.78f},
                            {3600 * 0.012f, 3600 * 0.007f},
                            {36000 * 0.012f, 36000 * 0.007f}};
    for (Vec2 off : offsets) {
        SCOPED_TRACE(::testing::Message() << off.x << ", " << off.y);
        water->material->mainTextureOffset = off;
        const std::vector<Uint32> drawn = Frames(3);
        // The texel each pixel's centre falls on.
        const double du = off.x - std::floor(off.x), dv = off.y - std::floor(off.y);
        int wrong = 0;
        for (int y = 0; y < kSide && wrong < 5; ++y)
            for (int x = 0; x < kSide && wrong < 5; ++x) {
                const size_t i = (size_t)y * kSide + x;
                Uint32 expected = kBackground;
                if (cover[i] != kBackground) {
                    const double u = (x + 0.5 - 100) / 100 / 0.5 + du, v = (100 - y - 0.5) / 100 / 0.5 + dv;
                    const int tx = (int)std::floor((u - std::floor(u)) * kTile);
                    const int ty = (int)std::floor((1 - v - std::floor(1 - v)) * kTile);
                    expected = Multiply(light[i], At(tile.get(), tx, ty));
                }
                if (drawn[i] != expected) {
                    ++wrong;
                    ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << drawn[i] << " instead of "
                                  << expected;
                }
            }
    }
}

TEST_F(ScrolledMeshTest, WhereACopyDoesNotApplyTheTextureIsFilledAndOpaqueColoursMultipliedOverIt) {
    struct Case {
        const char* what;
        std::function<void()> set;
        int frames;
        bool lightApart = true;  // false: filled in its colours at once
    } cases[] = {
        {"a target not handed over", [] { RenderDevice::SetSoftwareSurface(nullptr); }, 3},
        {"copies not kept", [] { RenderDevice::SetKeepCopies(false); }, 3},
        {"a translucent texture", [&] { water->material->texture = TileSprite(200); }, 3},
        {"translucent colours",
         [&] {
             water->material->color = {1, 1, 1, 0.5f};
         },
         3, false},
        {"the texture turned on the mesh",
         [&] {
             for (Vec2& uv : water->mesh.uv) uv = {uv.y, -uv.x};
         },
         3},
        {"the texture mirrored",
         [&] {
             for (Vec2& uv : water->mesh.uv) uv.x = -uv.x;
         },
         3},
        {"the texture turned a little",
         [&] {
             for (Vec2& uv : water->mesh.uv)
                 uv = {uv.x * 0.985f - uv.y * 0.17f, uv.x * 0.17f + uv.y * 0.985f};
         },
         3},
        {"a mesh not yet still for long", [] {}, 2},
    };
    // The usual drawing: the texture in one colour, and where the colours are opaque a second mesh
    // of them that multiplies it; else the mesh filled in its colours at once.
    auto usual = [&](bool lightApart) {
        water->scrollByWholePixels = false;
        if (!lightApart) return;
        auto* light = scene->CreateObject("Light")->AddComponent<MeshRenderer>();
        light->sortingOrder = water->sortingOrder + 1;
        light->mesh = water->mesh;
        light->mesh.uv.clear();
        light->material->multiply = true;
        water->mesh.colors.clear();
    };
    // Where it applies, the copy does differ from the usual drawing (the texture is sampled from
    // a bigger picture there), so the same pixels below mean it was not used.
    std::vector<Uint32> differ[2];
    for (bool scrolled : {false, true}) {
        Build();
        water->material->mainTextureOffset = {0.37f, 0.21f};
        if (!scrolled) usual(true);
        differ[scrolled] = Frames(3);
    }
    EXPECT_NE(differ[0], differ[1]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Uint32> drawn[2];
        for (bool scrolled : {false, true}) {
            Build();
            water->material->mainTextureOffset = {0.37f, 0.21f};
            c.set();
            if (!scrolled) usual(c.lightApart);
            drawn[scrolled] = Frames(scrolled ? c.frames : 3);
            RenderDevice::SetKeepCopies(true);
            RenderDevice::SetSoftwareSurface(target.surface);
        }
        EXPECT_EQ(drawn[1], drawn[0]);
    }
}

}  // namespace
