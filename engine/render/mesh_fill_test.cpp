// A mesh of one colour with a repeating texture, drawn by a MeshRenderer: with every triangle
// filled, the cuts where the texture repeats leave no seam for the background to show through.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/software_target.h"

using namespace engine;

namespace {

constexpr int kSide = 200;

// How many pixels inside the mesh show the camera's black background.
int Seams(bool fillEveryTriangle, float offset) {
    engine::testing::SoftwareTarget target(kSide, kSide);
    EXPECT_TRUE(target.ok());
    Scene scene;
    scene.MakeCurrent();
    GameObject* c = scene.CreateObject("Camera");
    c->transform().SetLocalPosition({0, 0, -10});
    auto* cam = c->AddComponent<Camera>();
    cam->orthographicSize = 1;  // 100 px per unit
    cam->backgroundColor = Color::RGB(0x000000);
    auto grey = std::make_shared<Sprite>("Grey", 64.0f, 64.0f, [](int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderDevice::kPixelFormat);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 160, 150, 255));
        return s;
    });
    auto* water = scene.CreateObject("Water")->AddComponent<MeshRenderer>();
    // Cells a fraction of a tile, the texture repeating every 0.37 units: the cuts fall inside
    // cells, between pixels.
    constexpr int n = 9;
    constexpr float cell = 1.8f / n;
    Mesh& m = water->mesh;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const Vec2 p{-0.9f + cell * i, -0.9f + cell * j};
            m.vertices.push_back({p.x, p.y, 0});
            m.uv.push_back(p / 0.37f);
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, cc = a + n + 2, d = a + n + 1;
            m.triangles.insert(m.triangles.end(), {a, b, cc, a, cc, d});
        }
    water->material->texture = grey;
    water->material->textureSize = 64;
    water->material->repeatTexture = true;
    water->material->mainTextureOffset = {offset, offset * 0.6f};
    water->fillEveryTriangle = fillEveryTriangle;
    RenderSystem::RenderFrame(scene);
    SDL_RenderPresent(target.renderer);
    int seams = 0;
    for (int y = 12; y < kSide - 12; ++y)
        for (int x = 12; x < kSide - 12; ++x) {
            const Uint32 p = ((const Uint32*)target.surface->pixels)[y * kSide + x];
            if ((p & 0xffffff) == 0) ++seams;
        }
    return seams;
}

TEST(MeshFillTest, ARepeatingTextureFilledTriangleByTriangleLeavesNoSeam) {
    // Offsets that put the cuts between pixels (a cut on a whole pixel can leave a sliver that
    // the renderer fills no pixel of, whichever way it draws).
    for (float offset : {0.13f, 0.41f, 0.77f}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(Seams(true, offset), 0);
    }
    // Left to itself, the renderer copies some pieces as rounded rectangles and leaves a seam.
    EXPECT_GT(Seams(false, 0.41f), 0);
}

}  // namespace
