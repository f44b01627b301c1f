// Repeating textures: triangles cut along whole uv lines keep their shape and their mapping.
#include "engine/render/uv_wrap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

float Area(const std::vector<UvVertex>& v, const std::vector<int>& tris) {
    float a = 0;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        Vec2 p = v[tris[t]].position, q = v[tris[t + 1]].position, r = v[tris[t + 2]].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

TEST(UvWrapTest, PiecesStayInOneTileCoverTheTriangleAndKeepItsMapping) {
    // The texture coordinate of a point is position * 0.5 + shift, so every piece can be checked
    // against the plane the whole triangle lies on: equal up to whole numbers.
    struct Case {
        const char* what;
        Vec2 a, b, c;
        Vec2 shift;
        size_t minPieces;
    } cases[] = {
        {"inside one tile", {0, 0}, {1, 0}, {0, 1}, {0.1f, 0.1f}, 1},
        {"exactly one tile", {0, 0}, {2, 0}, {0, 2}, {0, 0}, 1},
        {"across u = 1", {0, 0}, {1, 0}, {0, 1}, {0.8f, 0.1f}, 2},
        {"across a corner of four tiles", {-1, -1}, {1, -1}, {0, 1}, {1, 1}, 4},
        {"negative coordinates", {0, 0}, {3, 0}, {0, 3}, {-2.3f, -0.7f}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto uvOf = [&](Vec2 p) { return p * 0.5f + c.shift; };
        std::vector<UvVertex> in = {{c.a, uvOf(c.a), {}}, {c.b, uvOf(c.b), {}}, {c.c, uvOf(c.c), {}}};
        std::vector<int> tris = {0, 1, 2};
        std::vector<UvVertex> out;
        std::vector<int> outTris;
        WrapUvTriangles(in, tris, out, outTris);
        ASSERT_GE(outTris.size() / 3, c.minPieces);
        EXPECT_NEAR(Area(out, outTris), Area(in, tris), 1e-4f);
        for (size_t t = 0; t < outTris.size(); t += 3) {
            // One tile per piece, strictly inside 0..1 (SDL drops a whole draw for a coordinate a
            // hair outside): its corners share the whole part they were moved by.
            Vec2 moved[3];
            for (int k = 0; k < 3; ++k) {
                const UvVertex& v = out[outTris[t + k]];
                EXPECT_GE(v.uv.x, 0);
                EXPECT_LE(v.uv.x, 1);
                EXPECT_GE(v.uv.y, 0);
                EXPECT_LE(v.uv.y, 1);
                moved[k] = uvOf(v.position) - v.uv;
                EXPECT_NEAR(moved[k].x, std::round(moved[k].x), 1e-4f);
                EXPECT_NEAR(moved[k].y, std::round(moved[k].y), 1e-4f);
            }
            EXPECT_NEAR(moved[0].x, moved[1].x, 1e-4f);
            EXPECT_NEAR(moved[0].x, moved[2].x, 1e-4f);
            EXPECT_NEAR(moved[0].y, moved[1].y, 1e-4f);
            EXPECT_NEAR(moved[0].y, moved[2].y, 1e-4f);
        }
    }
}

TEST(UvWrapTest, BadIndicesAndNonNumbersAreSkipped) {
    std::vector<UvVertex> in = {{{0, 0}, {0, 0}, {}}, {{1, 0}, {NAN, 0}, {}}, {{0, 1}, {0, 1}, {}}};
    std::vector<int> tris = {0, 1, 2, 0, 2, 7, -1, 0, 2};
    std::vector<UvVertex> out;
    std::vector<int> outTris;
    WrapUvTriangles(in, tris, out, outTris);
    EXPECT_TRUE(outTris.empty());
}

// A texture scrolled half a tile on a repeating material shows its left half again on the right,
// instead of stretching its right edge.
TEST(UvWrapTest, AScrolledRepeatingTextureWrapsOnScreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    RenderDevice::SetRenderer(renderer);
    RenderDevice::SetViewportOrigin(0, 0);
    Screen::SetSize(200, 200);
    {
        Scene scene;
        scene.MakeCurrent();
        GameObject* c = scene.CreateObject("Camera");
        c->transform().SetLocalPosition({0, 0, -10});
        auto* cam = c->AddComponent<Camera>();
        cam->orthographicSize = 1;  // 2 units across: 100 px per unit
        cam->backgroundColor = Color::RGB(0x000000);
        // Left half red, right half blue.
        auto halves = std::make_shared<Sprite>("Halves", 64.0f, 64.0f, [](int w, int h) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
            SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
            SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
            return s;
        });
        auto* water = scene.CreateObject("Water")->AddComponent<MeshRenderer>();
        water->mesh.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        water->mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        water->mesh.triangles = {0, 1, 2, 0, 2, 3};
        water->material->texture = halves;
        water->material->textureSize = 64;
        water->material->mainTextureOffset = {2.5f, 0};  // half a tile, once wrapped
        auto colourAt = [&](int x, int y) {
            uint8_t r, g, b, a;
            SDL_GetRGBA(((uint32_t*)surface->pixels)[y * surface->pitch / 4 + x], surface->format, &r, &g, &b,
                        &a);
            return r > 200 && b < 60 ? 'r' : (b > 200 && r < 60 ? 'b' : '?');
        };
        // Clamped, the same quad is either smeared (GPU renderers) or dropped whole (SDL's
        // software renderer refuses coordinates beyond 1), so only the repeating draw is pinned.
        water->material->repeatTexture = true;
        RenderSystem::RenderFrame(scene);
        std::string seen;
        for (int x : {25, 75, 125, 175}) seen += colourAt(x, 100);
        EXPECT_EQ(seen, "bbrr");
    }
    RenderDevice::SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
