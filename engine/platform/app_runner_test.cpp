// The window front end through its own event path: fullscreen keys, and the quiet idle beat that
// still runs delayed calls on time and wakes at the next input.
#include "engine/platform/app_runner.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/window_test_support.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"

using namespace engine;
using engine::testing::WindowTest;

namespace {

// Each test opens a runner, feeds it through SDL's event queue or the runner's own calls, and
// steps it with Frame(), so input takes the same path as in a real window. The fixture's `now` is
// the clock the runner paces itself by, which lets a test measure how long a frame waited. Open()
// has to come first, because the runner and its scene are used directly afterwards. The last test
// runs headless through the harness instead, where frames have a fixed length.
class FrontEndTest : public WindowTest {};

TEST_F(FrontEndTest, F11AndAltEnterToggleFullscreenAndTheGameNeverSeesThatReturn) {
    Open();
    // The rows share one window, so their order matters: each expects the fullscreen state the row
    // before it left. The held repeat stays true only because the first Alt+Enter switched it on.
    struct Case {
        const char* what;
        SDL_Keycode key;
        Uint16 mod;
        bool repeat;
        bool fullscreenAfter, gameSeesReturn;
    } cases[] = {
        {"F11", SDLK_F11, KMOD_NONE, false, true, false},
        {"F11 again", SDLK_F11, KMOD_NONE, false, false, false},
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, false, true, false},
        {"a held Alt+Enter repeating", SDLK_RETURN, KMOD_LALT, true, true, false},
        {"Right Alt + keypad Enter", SDLK_KP_ENTER, KMOD_RALT, false, false, false},
        {"plain Return", SDLK_RETURN, KMOD_NONE, false, false, true},
        {"Ctrl+Return", SDLK_RETURN, KMOD_LCTRL, false, false, true},
    };
    for (const Case& c : cases) {
        PushKey(c.key, c.mod, c.repeat);
        runner->Frame();
        EXPECT_EQ(runner->fullscreen(), c.fullscreenAfter) << c.what;
        EXPECT_EQ(Input::GetKeyDown(Key::Return), c.gameSeesReturn) << c.what;
    }
}

TEST_F(FrontEndTest, EscapeAndAPhonesBackKeyAreBothBack) {
    Open();
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        PushKey(key, KMOD_NONE, false);
        runner->Frame();
        EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << SDL_GetKeyName(key);
        // Nothing is pushed before this second frame, so the key-down flag must have been cleared
        // at its start.
        runner->Frame();
        EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "one press, one frame";
    }
}

TEST_F(FrontEndTest, FullscreenFillsTheDisplayAndTheGameFollows) {
    Open();
    runner->SetFullscreen(true);
    runner->Frame();
    int w, h;
    SDL_GetRendererOutputSize(SDL_GetRenderer(runner->window()), &w, &h);
    EXPECT_EQ(std::vector<int>({w, h}), std::vector<int>({1024, 768}));  // the dummy display
    // The viewport keeps the design's aspect, so only one side needs to reach the display's edge.
    EXPECT_TRUE(Screen::width() == 1024 || Screen::height() == 768) << "the game fills one side";
    runner->SetFullscreen(false);
    EXPECT_FALSE(runner->fullscreen());
}

// A label that a delayed call changes, as the shell's timed screens do.
class Pinger : public Component {
  public:
    // The test sets this and `clock` while loading the scene; both must be in place before the
    // delayed call runs.
    Text* label = nullptr;
    std::function<double()> clock;
    // Negative means not fired yet; the waiting loop in the test relies on it.
    double firedAt = -1;
    void Start() override {
        // Deliberately not a multiple of the 0.1 s idle beat: waits of whole beats could miss it
        // by far more than the 2 ms the test allows.
        Invoke("Ping", 2.53f, [this] {
            label->text = "pong";
            firedAt = clock();
        });
    }
};

TEST_F(FrontEndTest, QuietScreenStopsDrawingYetADelayedCallFiresOnTimeAndInputWakesIt) {
    Open();
    Scene& s = runner->scene();
    Pinger* pinger = nullptr;
    s.Load([&] {
        GameObject* c = s.CreateObject("Canvas");
        c->AddComponent<Canvas>();
        c->AddComponent<RectTransform>();
        pinger = c->AddComponent<Pinger>();
        pinger->label = ui::Label(c, "Label", "ping", 40);
        pinger->clock = [this] { return now; };
    });
    const double start = now;
    // Stops at the first frame that brings the clock to `t` or beyond, and returns how many frames
    // that took.
    auto runUntil = [&](double t) {
        long frames = 0;
        while (now < t) runner->Frame(), ++frames;
        return frames;
    };

    runUntil(start + 0.5);
    EXPECT_FALSE(runner->idle()) << "half a second after the last change is too soon";
    runUntil(start + 1.2);
    ASSERT_TRUE(runner->idle());
    long presented = runner->presentedFrames();
    // 1.2 s of 0.1 s beats is about 12 frames, against 72 at 60 per second. It ends at 2.4 s,
    // before the delayed call could disturb the count.
    long idleFrames = runUntil(start + 2.4);
    EXPECT_EQ(runner->presentedFrames(), presented) << "nothing changed, nothing drawn";
    EXPECT_LE(idleFrames, 14) << "about ten quiet ticks a second, not sixty";

    // The delayed call is due 2.53 s after start, between two beats: the idle wait ends exactly then.
    while (pinger->firedAt < 0 && now < start + 3) runner->Frame();
    EXPECT_NEAR(pinger->firedAt, start + 2.53, 0.002);
    EXPECT_EQ(runner->presentedFrames(), presented + 1) << "the new label is drawn at once";
    EXPECT_FALSE(runner->idle());

    // The label changed at about 2.53 s, so by 4 s the screen has been still for longer than the
    // one second needed to idle again.
    runUntil(start + 4);
    ASSERT_TRUE(runner->idle());
    presented = runner->presentedFrames();
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10, move.motion.y = 10;
    SDL_PushEvent(&move);
    // Taken before the frame, because Frame() also waits and so moves the clock on.
    double before = now;
    runner->Frame();
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 60, 1e-5) << "a tap's animation starts with an ordinary frame time";
    // The step itself is only 1/60 s, so the rest of the idle wait must have reached game time
    // some other way.
    EXPECT_NEAR(Time::timeAsDouble(), before - start, 1e-3) << "game time kept pace through the quiet spell";
    EXPECT_DOUBLE_EQ(now, before + 1.0 / 60) << "back at the full frame rate";
    EXPECT_EQ(runner->presentedFrames(), presented + 1);
    EXPECT_FALSE(runner->idle());
}

TEST_F(FrontEndTest, ATouchHeldStillKeepsTheFrameRate) {
    Open();
    // No button-up is ever pushed, so the pointer stays down through all the frames below.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 20, down.button.y = 20;
    SDL_PushEvent(&down);
    while (now < 103) runner->Frame();
    EXPECT_FALSE(runner->idle()) << "a game may be timing a long press";
}

TEST_F(FrontEndTest, GoingToTheBackgroundWritesThePreferencesFile) {
    Open();
    Prefs::SetInt("Zorvi_Gold", 75);
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&e);
    runner->Frame();
    // Read while the runner is still open, so a save made at shutdown cannot make this pass.
    std::ifstream in(prefsPath());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"Zorvi_Gold\": 75"), std::string::npos) << text;
}

TEST(HeadlessPacingTest, HeadlessRunsNeverIdleAndKeepTheirFixedFrames) {
    engine::testing::Harness app(nullptr);
    // 150 frames of 1/60 s are 2.5 s, well past the one still second after which a window would
    // idle.
    app.Step(150);
    EXPECT_FALSE(app.runner().idle());
    EXPECT_NEAR(Time::time(), 150 / 60.0, 1e-3);
}

}  // namespace
