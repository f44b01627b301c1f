// World drawing: camera projections, sprite placement and the texture cache.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_target.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// A software renderer on an off-screen surface, as headless runs use.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target.emplace(200, 400);
        ASSERT_TRUE(target->ok()) << SDL_GetError();
        surface = target->surface;
        renderer = target->renderer;
        scene.MakeCurrent();
        GameObject* c = scene.CreateObject("Main Camera");
        c->transform().SetLocalPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        cam->orthographicSize = 2;  // 4 units tall: 100 px per unit
        cam->backgroundColor = Color::RGB(0x000000);
    }
    void TearDown() override { target.reset(); }
    uint32_t Pixel(int x, int y) const { return ((uint32_t*)surface->pixels)[y * surface->pitch / 4 + x]; }
    SDL_Color Rgb(int x, int y) const {
        SDL_Color c;
        SDL_GetRGBA(Pixel(x, y), surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    bool IsRed(int x, int y) const {
        uint8_t r, g, b, a;
        SDL_GetRGBA(Pixel(x, y), surface->format, &r, &g, &b, &a);
        return r > 200 && g < 60 && b < 60;
    }
    Scene scene;
    std::optional<engine::testing::SoftwareTarget> target;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Camera* cam = nullptr;
};

std::shared_ptr<Sprite> RedSquare() {
    // 100 x 100 design pixels: one world unit at 100 pixels per unit.
    return std::make_shared<Sprite>("Red", 100.0f, 100.0f, [](int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        return s;
    });
}

TEST_F(RenderTest, TheCameraPaintsTheGamesAreaAndWhatLiesOutsideItIsBlack) {
    // Whatever the last frame left, wherever the game's area lies in the target.
    cam->backgroundColor = Color::RGB(0x306090);
    struct Case {
        const char* what;
        SDL_Rect area;
        bool clears;
    } cases[] = {
        {"the whole target", {0, 0, 200, 400}, true},
        {"letterboxed", {0, 50, 200, 300}, true},
        {"pillarboxed", {20, 0, 160, 400}, true},
        {"a camera that does not clear", {0, 0, 200, 400}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 255));
        RenderDevice::SetViewportOrigin(c.area.x, c.area.y);
        Screen::SetSize(c.area.w, c.area.h);
        cam->clearWithColor = c.clears;
        RenderSystem::RenderFrame(scene);
        SDL_RenderPresent(renderer);
        for (int y = 0; y < 400; y += 5)
            for (int x = 0; x < 200; x += 5) {
                const SDL_Point p{x, y};
                const SDL_Color got = Rgb(x, y);
                const bool inside = SDL_PointInRect(&p, &c.area);
                const SDL_Color want =
                    inside && c.clears ? SDL_Color{0x30, 0x60, 0x90, 255} : SDL_Color{0, 0, 0, 255};
                ASSERT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << x << "," << y;
            }
    }
    RenderDevice::SetViewportOrigin(0, 0);
    Screen::SetSize(200, 400);
}

TEST_F(RenderTest, OrthographicAndPerspectiveConversionsRoundTrip) {
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 100);
    Vec3 s = cam->WorldToScreenPoint({1, -1, 0});
    EXPECT_FLOAT_EQ(s.x, 200);
    EXPECT_FLOAT_EQ(s.y, 100);
    Vec3 w = cam->ScreenToWorldPoint({0, 400, 10});
    EXPECT_FLOAT_EQ(w.x, -1);
    EXPECT_FLOAT_EQ(w.y, 2);

    cam->orthographic = false;
    cam->fieldOfView = 90;  // at distance 10 the half-height is 10
    EXPECT_NEAR(cam->PixelsPerUnit(10), 20, 1e-3f);
    Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({3, 4, 0}));
    EXPECT_NEAR(back.x, 3, 1e-3f);
    EXPECT_NEAR(back.y, 4, 1e-3f);
    EXPECT_NEAR(back.z, 0, 1e-3f);
}

TEST_F(RenderTest, SpriteIsDrawnWhereItsBoundsSay) {
    GameObject* o = scene.CreateObject("Box");
    o->transform().SetLocalPosition({0.5f, 0.5f, 0});
    auto* sr = o->AddComponent<SpriteRenderer>(RedSquare());
    Rect b = sr->bounds();
    EXPECT_FLOAT_EQ(b.x, 0);
    EXPECT_FLOAT_EQ(b.w, 1);
    RenderSystem::RenderFrame(scene);
    // World (0..1, 0..1) is screen x 100..200 and y 100..200 from the top.
    EXPECT_TRUE(IsRed(150, 150));
    EXPECT_FALSE(IsRed(90, 150));
    EXPECT_FALSE(IsRed(150, 210));

    sr->color = {1, 1, 1, 0};  // fully transparent draws nothing
    RenderSystem::RenderFrame(scene);
    EXPECT_FALSE(IsRed(150, 150));

    // A camera that does not see the sprite's layer skips it.
    sr->color = {};
    o->SetLayer(3);
    cam->cullingMask = ~(1u << 3);
    RenderSystem::RenderFrame(scene);
    EXPECT_FALSE(IsRed(150, 150));
}

// Opaque art at full alpha is copied without blending; a translucent tint or a turn must still
// blend, or the quad would paint its see-through parts (a turned quad's corners) over the scene.
TEST_F(RenderTest, OpaqueArtLooksTheSameWhetherCopiedOrBlended) {
    cam->backgroundColor = Color::RGB(0x00ff00);
    GameObject* o = scene.CreateObject("Box");
    o->transform().SetLocalPosition({0.5f, 0.5f, 0});
    auto* sr = o->AddComponent<SpriteRenderer>(RedSquare());
    struct Case {
        float alpha, angle;
        int redCentre, greenCentre;  // at screen (150, 150)
    } cases[] = {{1, 0, 255, 0}, {0.5f, 0, 128, 127}, {1, 45, 255, 0}, {1, 180, 255, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "alpha " << c.alpha << ", angle " << c.angle);
        sr->color = {1, 1, 1, c.alpha};
        o->transform().SetLocalEulerZ(c.angle);
        RenderSystem::RenderFrame(scene);
        SDL_Color centre = Rgb(150, 150);
        EXPECT_NEAR(centre.r, c.redCentre, 1);
        EXPECT_NEAR(centre.g, c.greenCentre, 1);
        EXPECT_EQ(centre.b, 0);
        // Just inside the unturned square's corner: outside the square turned by 45 degrees.
        SDL_Color corner = Rgb(103, 103);
        if (c.angle == 45) {
            EXPECT_EQ(corner.g, 255) << "the turned square's corner covered the background";
        }
        EXPECT_EQ(Rgb(50, 50).g, 255);  // beyond the square: untouched
    }
}

// Quads that cannot reach the view are skipped before their art is rasterised; a turned quad is
// judged by where it reaches after the turn, not by its unturned rectangle.
TEST_F(RenderTest, OnlyQuadsThatReachTheViewAreRasterised) {
    auto far = RedSquare();
    GameObject* gone = scene.CreateObject("FarAway");
    gone->transform().SetLocalPosition({5, 0, 0});
    gone->AddComponent<SpriteRenderer>(far);

    auto bar = RedSquare();
    GameObject* turned = scene.CreateObject("Bar");
    // 0.2 x 2 units at x -1.3: unturned it lies left of the view (x -1..1); turned a quarter it
    // reaches from x -2.3 to -0.3, into the view's left edge.
    turned->transform().SetLocalPosition({-1.3f, 0, 0});
    turned->transform().SetLocalEulerZ(90);
    turned->AddComponent<SpriteRenderer>(bar)->drawSize = {0.2f, 2};

    RenderSystem::RenderFrame(scene);
    EXPECT_EQ(far->cachedTextureCount(), 0u);
    EXPECT_EQ(bar->cachedTextureCount(), 1u);
    EXPECT_TRUE(IsRed(30, 200));
    EXPECT_FALSE(IsRed(90, 200));
}

// Loading art reads its size off the root element instead of rasterising it; the size read must be
// the rasteriser's own, and anything it might read differently is left to the rasteriser.
TEST(SvgSize, DeclaredSizeIsTheRasterisersOrNothing) {
    struct Case {
        const char* svg;
        bool declared;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="48"><rect width="9" height="9"/></svg>)",
         true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="96px" height="48px"/>)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" viewBox="0 0 10 10" width="40" height="20"/>)",
         true},
        {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" data-slice="4 4 4 4" width="24" height="24"/>)",
         true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 20"/>)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="10mm"/>)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="12.5" height="8"/>)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 8 8"/>)", false},
        {"not an svg at all", false},
    };
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const std::optional<Vec2> size = DeclaredSvgSize(c.svg);
        ASSERT_EQ(size.has_value(), c.declared);
        if (!size) continue;
        SDL_RWops* rw = SDL_RWFromConstMem(c.svg, (int)std::strlen(c.svg));
        SurfacePtr probe(IMG_LoadSVG_RW(rw));
        SDL_RWclose(rw);
        ASSERT_TRUE(probe);
        EXPECT_EQ(size->x, probe->w);
        EXPECT_EQ(size->y, probe->h);
    }
}

TEST_F(RenderTest, TexturesAreCachedBySizeBucket) {
    auto sprite = RedSquare();
    for (int px = 100; px <= 110; ++px) sprite->TextureFor(px, px);
    EXPECT_LE(sprite->cachedTextureCount(), 2u);  // nearby sizes share a texture
    sprite->TextureFor(400, 400);
    EXPECT_GE(sprite->cachedTextureCount(), 2u);
}

}  // namespace
