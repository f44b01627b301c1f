// The screen rule and the components built on it, on the screens phones and tablets really have.
#include "i18n/screen_adapters.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;
using App::ScreenRule;

namespace {

// The screen size and the log sink belong to the process, not to a test. TearDown puts both back
// because the next test would otherwise inherit this one's size, and a sink left installed would
// write into a vector that died with the test body.
class ScreenAdaptTest : public ::testing::Test {
  protected:
    void SetUp() override { scene.MakeCurrent(); }
    void TearDown() override {
        Screen::SetSize(750, 1334);
        Log::SetSink(nullptr);
    }
    Scene scene;
};

// Taller than the threshold, the half width stays 3.75 and the half height follows the screen:
// 2400 / 1080 * 3.75 = 8.3333. Otherwise the half height stays 6.57 and the width follows: 1536 /
// 2048 * 6.57 = 4.9275.
TEST(ScreenRuleTest, TallScreensKeepTheWidthAndWideOnesTheHeight) {
    struct Case {
        int w, h;
        double halfHeight, halfWidth;
    } cases[] = {
        {1080, 1920, 6.6667, 3.75},  // 1.77778: just taller than the 1.7777 threshold
        {1080, 2400, 8.3333, 3.75},
        {1536, 2048, 6.57, 4.9275},  // tablet: wider than 16:9
        {1920, 1080, 6.57, 11.68},   // landscape
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ScreenRule::HalfHeight(c.w, c.h), c.halfHeight, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(ScreenRule::HalfWidth(c.w, c.h), c.halfWidth, 1e-4) << c.w << "x" << c.h;
    }
}

TEST_F(ScreenAdaptTest, CamerasAreSizedWhenCreated) {
    Screen::SetSize(1080, 2400);
    Camera *ortho = nullptr, *persp = nullptr;
    scene.Load([&] {
        ortho = scene.CreateObject("Ortho")->AddComponent<Camera>();
        ortho->gameObject()->AddComponent<App::OrthoCameraAdapter>();
        GameObject* p = scene.CreateObject("Persp");
        p->transform().SetLocalPosition({0, 0, -10});
        persp = p->AddComponent<Camera>();
        persp->orthographic = false;
        p->AddComponent<App::PerspecCameraAdapter>();
    });
    // No Tick runs between the load and these checks, so the adapters must have sized their
    // cameras by the time Load returns.
    EXPECT_NEAR(ortho->orthographicSize, 8.3333f, 1e-4);
    // 2 * atan(2400 / 1080 * 3.75 / 10) = 2 * atan(0.8333)
    EXPECT_NEAR(persp->fieldOfView, 79.61f, 0.01f);

    // The ratio here is width over height. At 0.75 the screen is not tall, so the angle is a flat
    // 60; the tall formula would have given 2 * atan(0.5) = 53.13.
    EXPECT_DOUBLE_EQ(ScreenRule::FieldOfView(1536.0 / 2048.0, -10), 60);
}

// An edge position is the screen edge, moved inward by half the sprite and by the margin over 100.
// Bottom is -8.3333 + 0.5 + 0.1 = -7.7333. An axis with no flag set keeps its starting 7 or 5.
TEST_F(ScreenAdaptTest, SpritesArePinnedToTheEdgesRightAndTopWinning) {
    Screen::SetSize(1080, 2400);
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    // 200 x 100 design pixels at 100 per unit: 2 x 1 world units.
    auto art = std::make_shared<Sprite>("Box", 200.0f, 100.0f, [](int, int) { return nullptr; });
    // The picture loader returns null, as only the declared size matters here. The scale has to be
    // set before the load, since it turns 200 x 100 into 2 x 1 units.
    art->SetPixelsPerUnit(100);
    struct Case {
        const char* name;
        bool left, right, top, bottom;
        Vec2 expected;
    } cases[] = {
        {"Left", true, false, false, false, {-2.55f, 5}},             // 1 - 3.75 + 0.2
        {"Right", false, true, false, false, {3.75f - 1 - 0.3f, 5}},  // right margin 30
        {"Both", true, true, false, false, {2.45f, 5}},               // right is applied last
        {"Bottom", false, false, false, true, {7, 0.5f - 8.3333f + 0.1f}},
        {"TopAndBottom", false, false, true, true, {7, 8.3333f - 0.5f - 0.4f}},
    };
    std::vector<GameObject*> objects;
    scene.Load([&] {
        for (const Case& c : cases) {
            GameObject* o = scene.CreateObject(c.name);
            o->transform().SetLocalPosition({7, 5, 3});
            o->AddComponent<SpriteRenderer>(art);
            auto* a = o->AddComponent<App::Sprite2DAlign>();
            a->mLog = true;
            // These fields are set after AddComponent, so the expected positions hold only if the
            // alignment runs later, within Load. All four margins are given in every case: one
            // whose flag is off must not move the sprite.
            a->alignLeft = c.left, a->marginLeft = 20;
            a->alignRight = c.right, a->marginRight = 30;
            a->alignTop = c.top, a->marginTop = 40;
            a->alignBottom = c.bottom, a->marginBottom = 10;
            objects.push_back(o);
        }
        // Without a sprite there is nothing to measure: a line says so and nothing moves.
        GameObject* bare = scene.CreateObject("Bare");
        bare->transform().SetLocalPosition({7, 5, 3});
        bare->AddComponent<App::Sprite2DAlign>()->alignLeft = true;
        objects.push_back(bare);
    });
    // The loop runs over the cases, not the objects, because the last object is the bare one with
    // no case of its own.
    for (size_t i = 0; i < std::size(cases); ++i) {
        Vec3 p = objects[i]->transform().position();
        EXPECT_NEAR(p.x, cases[i].expected.x, 1e-4) << cases[i].name;
        EXPECT_NEAR(p.y, cases[i].expected.y, 1e-4) << cases[i].name;
        EXPECT_FLOAT_EQ(p.z, 3) << cases[i].name;
    }
    EXPECT_EQ(objects.back()->transform().position(), (Vec3{7, 5, 3}));
    auto logged = [&](const std::string& s) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(s) != l.npos; });
    };
    EXPECT_TRUE(logged("width=1080, height=2400, spWidth=2, spHeight=1"));
    EXPECT_TRUE(logged("alignLeft=-2.55"));
    EXPECT_TRUE(logged("Bare needs a SpriteRenderer"));
}

TEST_F(ScreenAdaptTest, FrameRateLabelSettlesOnTheSteadyRate) {
    Screen::SetSize(1080, 2400);
    App::FPSDisplay* fps = nullptr;
    scene.Load([&] { fps = scene.CreateObject("Fps")->AddComponent<App::FPSDisplay>(); });
    EXPECT_EQ(fps->deltaTime, 0);
    // Each frame closes a tenth of the gap, so after 200 frames about 0.9^200 of the first error
    // is left, far below what the label's one decimal shows.
    for (int i = 0; i < 200; ++i) scene.Tick(1.0f / 60);
    EXPECT_EQ(fps->LabelText(), "16.7 ms (60 fps)");
    EXPECT_EQ(App::FPSDisplay::LabelSize(2400), 48);
    // Slower frames pull the smoothed time up a tenth of the difference per frame.
    float before = fps->deltaTime;
    // From 0.01667, one frame of 0.05 gives 0.01667 + 0.03333 * 0.1 = 0.02.
    scene.Tick(0.05f);
    EXPECT_NEAR(fps->deltaTime, before + (0.05f - before) * 0.1f, 1e-6);
}

}  // namespace
