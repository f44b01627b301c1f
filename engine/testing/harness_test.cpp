// The headless front end and harness: scripted input, clicks by path, screenshots, text caching.
#include "engine/testing/harness.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_builder.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The first test checks the input script parser alone; the others boot a real app and drive it
// through the harness. The fixture builds a fresh scene for each of them: a camera, a canvas, a
// panel with an OK button that counts its clicks, and an inactive button. The tests then change
// that scene through paths or the label pointer. Where they change text, font size or window size,
// they step a frame before checking pixels, counters or clicks.
TEST(InputScriptTest, ParsesEventsAndNamesTheBadLine) {
    std::vector<ScriptEvent> ev;
    std::string err;
    ASSERT_TRUE(ParseInputScript(
        "# a comment\n10 tap 375 900\n3 key return\n\n20 down 1 2 # press\n21 pad 2\n", ev, err))
        << err;
    // The tap becomes a down at frame 10 and an up at frame 11, so four event lines give five
    // events, at frames 3, 10, 11, 20 and 21.
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].frame, 3);  // sorted by frame
    EXPECT_EQ(ev[1].kind, ScriptEvent::Kind::Down);
    EXPECT_EQ(ev[2].kind, ScriptEvent::Kind::Up);  // a tap releases one frame later
    EXPECT_EQ(ev[2].frame, 11);
    for (const char* bad : {"x tap 1 2", "5 tap 1", "5 fly 1 2", "5 key f13", "5 pad 9", "-1 tap 1 2"}) {
        std::vector<ScriptEvent> out;
        EXPECT_FALSE(ParseInputScript(bad, out, err)) << bad;
        EXPECT_NE(err.find("line 1"), std::string::npos) << err;
    }
}

class HarnessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app = std::make_unique<engine::testing::Harness>(
            [this](AppRunner& r) {
                Scene& s = r.scene();
                GameObject* cam = s.CreateObject("Main Camera");
                cam->transform().SetLocalPosition({0, 0, -10});
                cam->AddComponent<Camera>()->backgroundColor = Color::RGB(0x102030);
                GameObject* c = s.CreateObject("Canvas");
                c->AddComponent<Canvas>();
                c->AddComponent<RectTransform>();
                // In the 750 x 1334 window the panel covers x 175 to 575 and y 517 to 817 from the
                // top, and the button covers x 275 to 475 and y 717 to 797. The pixel checks
                // depend on these numbers.
                GameObject* panel = Node(c, "Panel", kCenter, {0, 0}, {400, 300});
                AddColor(panel, Color::RGB(0xffffff));
                GameObject* ok = Node(panel, "OK", kBottom, {0, 20}, {200, 80});
                AddColor(ok, Color::RGB(0xff0000));
                AddButton(ok, [this] { ++clicks; });
                label = Label(ok, "Label", "OK", 32, {0, 0, 0, 1});
                GameObject* hidden = Node(c, "Hidden", kTop, {0, 0}, {100, 100});
                AddButton(hidden);
                // Inactive, so a click on it has to fail even though the path exists.
                hidden->SetActive(false);
            },
            engine::testing::HarnessOptions{.renderEvery = 1});  // these tests count what each frame draws
        app->Step();
    }
    std::unique_ptr<engine::testing::Harness> app;
    Text* label = nullptr;
    int clicks = 0;
};

TEST_F(HarnessTest, ClicksControlsByPathAndExplainsWhyNot) {
    EXPECT_TRUE(app->Click("/Canvas/Panel/OK"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(app->Label("/Canvas/Panel/OK"), "OK");
    EXPECT_FALSE(app->Click("/Canvas/Hidden"));
    EXPECT_NE(app->lastError.find("no active object"), std::string::npos);
    EXPECT_FALSE(app->Click("/Canvas/Nope"));

    // A control covered by another element cannot be clicked, as a finger could not.
    GameObject* cover = Node(app->Find("/Canvas"), "Cover", kCenter, {0, 0}, {750, 1334});
    // Half transparent and without a handler, yet it blocks: the hit test goes by the topmost
    // raycast graphic, not by its colour's alpha or by whether it reacts.
    AddColor(cover, {0, 0, 0, 0.5f});
    EXPECT_FALSE(app->Click("/Canvas/Panel/OK"));
    EXPECT_NE(app->lastError.find("covered by /Canvas/Cover"), std::string::npos) << app->lastError;
    EXPECT_EQ(clicks, 1);
}

TEST_F(HarnessTest, ScreenshotShowsWhatIsDrawnAndLabelsRenderOnlyWhenChanged) {
    app->Step(3);
    int renders = label->renderCount();
    app->Step(10);
    EXPECT_EQ(label->renderCount(), renders);  // nothing changed: the texture is reused
    label->text = "Go";
    app->Step();
    EXPECT_EQ(label->renderCount(), renders + 1);

    std::string path = app->dataDir() + "/shot.png";
    ASSERT_TRUE(app->Screenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 750);
    EXPECT_EQ(s->h, 1334);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) {
        uint8_t r, g, b, a;
        // The pitch is in bytes, so dividing by 4 turns it into pixels per row. With a pitch of
        // 3000, pixel (300, 750) is at 750 * 3000 / 4 + 300 = 562800.
        SDL_GetRGBA(((uint32_t*)rgba->pixels)[y * rgba->pitch / 4 + x], rgba->format, &r, &g, &b, &a);
        return std::array<int, 3>{r, g, b};
    };
    EXPECT_EQ(pixel(5, 5), (std::array<int, 3>{0x10, 0x20, 0x30}));   // the camera's background
    EXPECT_EQ(pixel(375, 560), (std::array<int, 3>{255, 255, 255}));  // the panel
    EXPECT_EQ(pixel(300, 750), (std::array<int, 3>{255, 0, 0}));      // the button
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

TEST_F(HarnessTest, ALabelDrawsTheSameAfterItsFontClosedWhileItStoodStill) {
    auto shot = [&](const char* name) {
        std::string path = app->dataDir() + "/" + name;
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a lambda
        // returning a string cannot do.
        EXPECT_TRUE(app->Screenshot(path));
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    label->text = "Go 看图";
    app->Step();
    const std::string before = shot("before.png");
    label->fontSize = 48;  // a size it passes through, as labels do while they animate
    app->Step();
    label->fontSize = 32;
    app->Step();
    EXPECT_GE(FontLibrary::OpenFontCount(), 2u);

    // Standing still, the label keeps its texture and no longer needs a font at all.
    const int renders = label->renderCount();
    // Fonts are closed only at a sweep. One that becomes old enough just after a sweep waits for
    // the next, so the test steps through both periods, plus 0.1 s to stay clear of the exact
    // limit.
    app->StepSeconds(float(FontLibrary::kUnusedSeconds + FontLibrary::kSweepSeconds) + 0.1f);
    EXPECT_EQ(FontLibrary::OpenFontCount(), 0u);
    EXPECT_EQ(shot("still.png"), before);

    // The text goes away and comes back, because an unchanged string would reuse the texture and
    // never ask for a font. Each change renders once, hence renders + 2, and both need the same
    // face, size and weight, so one font is open.
    label->text = "Gone";
    app->Step();
    label->text = "Go 看图";
    app->Step();
    EXPECT_EQ(label->renderCount(), renders + 2);
    EXPECT_EQ(FontLibrary::OpenFontCount(), 1u);
    EXPECT_EQ(shot("after.png"), before) << "the reopened font draws the label as before";
}

}  // namespace

namespace {
TEST_F(HarnessTest, AnyWindowShapeIsFilledAndTapsAreWindowPixels) {
    for (Vec2 size : {Vec2{750, 1334}, Vec2{1080, 2400}, Vec2{1536, 2048}, Vec2{1000, 1000}}) {
        SCOPED_TRACE(std::to_string((int)size.x) + "x" + std::to_string((int)size.y));
        app->runner().Resize((int)size.x, (int)size.y);
        app->Step();
        EXPECT_EQ(Screen::width(), (int)size.x);
        EXPECT_EQ(Screen::height(), (int)size.y);
        EXPECT_EQ(RenderDevice::viewportX(), 0);
        EXPECT_EQ(RenderDevice::viewportY(), 0);
        // A tap at the window pixel where the control is drawn (its centre, as in a screenshot).
        const int before = clicks;
        Rect r = app->Find("/Canvas/Panel/OK")->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(r.Center().x, size.x / 2, 1) << "centred across the window";
        app->Tap(r.Center());
        app->Step(2);
        EXPECT_EQ(clicks, before + 1);
    }
    // No bars: the camera's backdrop reaches the window's edges.
    std::string path = app->dataDir() + "/square.png";
    ASSERT_TRUE(app->Screenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    uint8_t r, g, b, a;
    // The window is still 1000 x 1000 from the last round. Keeping the 750 x 1334 shape in it
    // would leave a picture about 562 wide with bars of about 219 on each side, so x = 5 would
    // show a bar.
    SDL_GetRGBA(((uint32_t*)rgba->pixels)[500 * rgba->pitch / 4 + 5], rgba->format, &r, &g, &b, &a);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({0x10, 0x20, 0x30}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}
}  // namespace
