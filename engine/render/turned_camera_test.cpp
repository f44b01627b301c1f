// Looking down at a 3D scene: a turned perspective camera's projections, and solid meshes that
// show only their near faces.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_target.h"

using namespace engine;

namespace {

class PerspectiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target.emplace(200, 200, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(target->ok()) << SDL_GetError();
        surface = target->surface;
        renderer = target->renderer;
        scene.MakeCurrent();
        GameObject* c = scene.CreateObject("Camera");
        cam = c->AddComponent<Camera>();
        cam->orthographic = false;
        cam->fieldOfView = 90;  // 100 pixels per unit at distance 1
        cam->backgroundColor = Color::RGB(0x000000);
    }
    void TearDown() override { target.reset(); }
    // Pixel colour at viewport pixel (x, y) from the top-left, as 0xRRGGBB.
    uint32_t Rgb(int x, int y) const {
        uint8_t r, g, b, a;
        SDL_GetRGBA(((uint32_t*)surface->pixels)[y * surface->pitch / 4 + x], surface->format, &r, &g, &b,
                    &a);
        return (uint32_t)r << 16 | (uint32_t)g << 8 | b;
    }
    // Looks straight down (+z turned to -y) from `height` above the origin, +z up the screen.
    void LookDownFrom(float height) {
        cam->transform().SetPosition({0, height, 0});
        cam->transform().SetRotation(Quat::AxisAngle({1, 0, 0}, 90));
    }

    Scene scene;
    std::optional<engine::testing::SoftwareTarget> target;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Camera* cam = nullptr;
};

TEST_F(PerspectiveTest, ATurnedCameraSeesAlongItsOwnAxes) {
    LookDownFrom(10);
    // The origin is straight ahead, 10 away; +x is to the right and +z up the screen.
    Vec3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 100, 1e-3f);
    EXPECT_NEAR(s.y, 100, 1e-3f);
    EXPECT_NEAR(s.z, 10, 1e-4f);
    Vec3 right = cam->WorldToScreenPoint({1, 0, 2});
    EXPECT_NEAR(right.x, 110, 1e-3f);  // 10 pixels per unit at distance 10
    EXPECT_NEAR(right.y, 120, 1e-3f);
    // Nearer is bigger: a point 5 up is twice as far from the middle.
    EXPECT_NEAR(cam->WorldToScreenPoint({1, 5, 0}).x, 120, 1e-3f);

    // Tilted and moved: whatever goes out comes back at its depth.
    cam->transform().SetPosition({1, 6, -7});
    cam->transform().SetRotation(Quat::AxisAngle({0, 1, 0}, 12) * Quat::AxisAngle({1, 0, 0}, 55));
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-2, 0.6f, 1.5f}, Vec3{3, -1, 4}}) {
        Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
        EXPECT_NEAR(Vec3::Distance(back, p), 0, 1e-4f) << p.x << ", " << p.y << ", " << p.z;
    }
    // Points taken at one depth lie on a plane square to the view.
    Vec3 a = cam->ScreenToWorldPoint({20, 30, 8}), b = cam->ScreenToWorldPoint({180, 170, 8});
    Vec3 view = cam->transform().rotation().Rotate({0, 0, 1});
    Vec3 d = b - a;
    EXPECT_NEAR(d.x * view.x + d.y * view.y + d.z * view.z, 0, 1e-4f);
}

TEST_F(PerspectiveTest, ACulledSolidShowsOnlyTheFacesTurnedToTheCamera) {
    LookDownFrom(4);
    // A flat square on y = 0 wound counter-clockwise seen from above (red), and the same square
    // 1 lower wound the other way (green): the camera sees the red one's front, the green one's
    // back.
    auto quad = [&](const char* name, float y, bool up, Color color) {
        auto* mesh = scene.CreateObject(name)->AddComponent<MeshRenderer>();
        mesh->mesh.vertices = {{-1, y, -1}, {1, y, -1}, {1, y, 1}, {-1, y, 1}};
        mesh->mesh.colors.assign(4, color);
        mesh->mesh.triangles = up ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 2, 1, 0, 3, 2};
        mesh->cullBackFaces = true;
        return mesh;
    };
    MeshRenderer* top = quad("Top", 0, true, Color::RGB(0xff0000));
    MeshRenderer* under = quad("Under", -1, false, Color::RGB(0x00ff00));
    under->sortingOrder = 1;  // drawn last: it would cover the red one if it were drawn at all

    RenderSystem::RenderFrame(scene);
    EXPECT_EQ(Rgb(100, 100), 0xff0000u);
    // The red square reaches 25 pixels from the middle (1 unit at distance 4, 25 per unit).
    EXPECT_EQ(Rgb(100 + 20, 100 - 20), 0xff0000u);
    EXPECT_EQ(Rgb(100 + 30, 100), 0x000000u);

    // Without culling both are drawn, the later one on top.
    under->cullBackFaces = false;
    RenderSystem::RenderFrame(scene);
    EXPECT_EQ(Rgb(100, 100), 0x00ff00u);
    // Seen from below instead, the red square is the one turned away.
    under->cullBackFaces = true;
    cam->transform().SetPosition({0, -5, 0});
    cam->transform().SetRotation(Quat::AxisAngle({1, 0, 0}, -90));
    RenderSystem::RenderFrame(scene);
    EXPECT_EQ(Rgb(100, 100), 0x00ff00u);
    (void)top;
}

}  // namespace
