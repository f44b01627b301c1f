// The remembered desktop window: placement on the displays there are, damaged values, and the
// round trip through the preferences file of a real (dummy-driver) window.
#include "engine/platform/window_state.h"

#include <nlohmann/json.hpp>

#include "engine/platform/window_test_support.h"

using namespace engine;
using engine::testing::WindowTest;

namespace {

TEST(PlaceWindowTest, KeepsAWindowThatFitsAndCentresOneThatNoLongerDoes) {
    // The default differs from the remembered 500 x 900, so each result shows which size was
    // chosen. On the 1920 x 1080 display the remembered size centres at ((1920 - 500) / 2, (1080 -
    // 900) / 2) = (710, 90), the default at (760, 190).
    const WindowRect def{0, 0, 400, 700};
    const std::vector<WindowRect> two{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const std::vector<WindowRect> one{{0, 0, 1920, 1080}};
    struct Case {
        const char* what;
        // The braces fill the rectangle, then hasSize, then hasPosition; fullscreen stays false,
        // and placement does not look at it.
        WindowState saved;
        std::vector<WindowRect> displays;
        WindowRect want;
    } cases[] = {
        {"fits the first display", {{100, 50, 500, 900}, true, true}, two, {100, 50, 500, 900}},
        {"fits the second display", {{2000, 10, 500, 900}, true, true}, two, {2000, 10, 500, 900}},
        {"second display unplugged", {{2000, 10, 500, 900}, true, true}, one, {710, 90, 500, 900}},
        {"straddles two displays", {{1700, 10, 500, 900}, true, true}, two, {710, 90, 500, 900}},
        {"partly off the top", {{100, -40, 500, 900}, true, true}, one, {710, 90, 500, 900}},
        {"size but no position", {{0, 0, 500, 900}, true, false}, one, {710, 90, 500, 900}},
        {"taller than the display now", {{0, 0, 500, 1200}, true, true}, one, {760, 190, 400, 700}},
        {"nothing remembered", {}, one, {760, 190, 400, 700}},
        {"no display reported", {{100, 50, 500, 900}, true, true}, {}, {0, 0, 400, 700}},
    };
    // The straddling window spans x 1700 to 2200 across the edge at 1920, so it lies wholly on
    // neither display and is centred on the first. A height of 1200 exceeds 1080, so the default
    // size is used. With no display, the default size itself stands in for the display: 500 x 900
    // does not fit in 400 x 700, and the default centred in itself lands at (0, 0).
    for (const Case& c : cases) EXPECT_EQ(PlaceWindow(c.saved, c.displays, def), c.want) << c.what;
}

class WindowStateTest : public WindowTest {};

TEST_F(WindowStateTest, ADamagedValueFallsBackToTheDefaultAndSaysSo) {
    struct Case {
        const char* json;
        bool hasSize, hasPosition, fullscreen;
        // At most one name, because each case damages a single value. Width and height are both
        // read whatever the other holds, but the position is read only once both are good, so a
        // bad width also leaves hasPosition false. A bad x drops the position and keeps the size.
        const char* errorNames;  // "" when no error line is expected
    } cases[] = {
        {R"({"Desktop_WindowWidth": 500, "Desktop_WindowHeight": 800, "Desktop_WindowX": 5,
             "Desktop_WindowY": 6, "Desktop_Fullscreen": 1})",
         true, true, true, ""},
        {R"({"Desktop_WindowWidth": "wide", "Desktop_WindowHeight": 800, "Desktop_WindowX": 5,
             "Desktop_WindowY": 6})",
         false, false, false, "Desktop_WindowWidth"},
        {R"({"Desktop_WindowWidth": -3, "Desktop_WindowHeight": 800})", false, false, false,
         "Desktop_WindowWidth"},
        {R"({"Desktop_WindowWidth": 500, "Desktop_WindowHeight": 100000})", false, false, false,
         "Desktop_WindowHeight"},
        {R"({"Desktop_WindowWidth": 500, "Desktop_WindowHeight": 800, "Desktop_WindowX": 99999999,
             "Desktop_WindowY": 6})",
         true, false, false, "Desktop_WindowX"},
        {R"({"Desktop_Fullscreen": 7})", false, false, false, "Desktop_Fullscreen"},
        {R"({"Desktop_Fullscreen": "yes"})", false, false, false, "Desktop_Fullscreen"},
        {R"({"ChallengeGuessTheIdiom_LevelNum": 4})", false, false, false, ""},
    };
    for (const Case& c : cases) {
        // The fixture's log sink keeps appending to this list, so it is emptied before each case;
        // otherwise an earlier case's line would be counted again.
        errors.clear();
        WritePrefs(c.json);
        WindowState s = LoadWindowState();
        EXPECT_EQ(s.hasSize, c.hasSize) << c.json;
        EXPECT_EQ(s.hasPosition, c.hasPosition) << c.json;
        EXPECT_EQ(s.fullscreen, c.fullscreen) << c.json;
        if (*c.errorNames) {
            // ASSERT rather than EXPECT, since the next line reads errors[0] and must not run on
            // an empty list.
            ASSERT_EQ(errors.size(), 1u) << c.json;
            EXPECT_NE(errors[0].find(c.errorNames), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << c.json;
        }
    }
}

TEST_F(WindowStateTest, ADamagedWindowOpensAtTheDefaultSizeCentred) {
    // The height of 800 is valid alone, but a size needs both sides, so it is dropped with the
    // width. Fullscreen 3 is outside 0 to 1 and leaves the flag false.
    WritePrefs(R"({"Desktop_WindowWidth": "wide", "Desktop_WindowHeight": 800, "Desktop_Fullscreen": 3})");
    Open();
    int w, h, x, y;
    SDL_GetWindowSize(runner->window(), &w, &h);
    SDL_GetWindowPosition(runner->window(), &x, &y);
    // The dummy display is 1024 x 768: 90% of its height at the 750:1334 design shape.
    EXPECT_EQ(h, 691);
    // 691 * 750 / 1334 is about 388.5, kept as 388. Centring then gives x = 636 / 2 = 318 and y =
    // 77 / 2 = 38 in whole numbers.
    EXPECT_EQ(w, 388);
    EXPECT_EQ(x, (1024 - w) / 2);
    EXPECT_EQ(y, (768 - h) / 2);
    EXPECT_FALSE(runner->fullscreen());
}

TEST_F(WindowStateTest, SizePositionAndFullscreenComeBackNextRunBesideTheGamesKeys) {
    Prefs::SetInt("ChallengeGuessTheIdiom_LevelNum", 12);
    Open();
    SDL_SetWindowSize(runner->window(), 420, 640);
    // From (30, 40) a 420 x 640 window ends at (450, 680), inside the 1024 x 768 display, so the
    // next run can restore it without centring it.
    SDL_SetWindowPosition(runner->window(), 30, 40);
    runner->Frame();
    Close();

    // Read after Close has destroyed the runner, so this checks what has reached the disk by then.
    nlohmann::json file = nlohmann::json::parse(std::ifstream(prefsPath()));
    EXPECT_EQ(file["Desktop_WindowWidth"], 420);
    EXPECT_EQ(file["Desktop_WindowHeight"], 640);
    EXPECT_EQ(file["Desktop_WindowX"], 30);
    EXPECT_EQ(file["Desktop_WindowY"], 40);
    EXPECT_EQ(file["Desktop_Fullscreen"], 0);
    EXPECT_EQ(file["ChallengeGuessTheIdiom_LevelNum"], 12);  // the games' keys are left alone

    // Opens the store from the file again, so that the second run starts from what was written.
    Prefs::Open(prefsPath());
    Open();
    int w, h, x, y;
    SDL_GetWindowSize(runner->window(), &w, &h);
    SDL_GetWindowPosition(runner->window(), &x, &y);
    EXPECT_EQ(std::vector<int>({w, h, x, y}), std::vector<int>({420, 640, 30, 40}));
    runner->SetFullscreen(true);
    Close();

    // Fullscreen is remembered, and so is the window it leaves behind.
    file = nlohmann::json::parse(std::ifstream(prefsPath()));
    // The stored width is still 420 and not the display's 1024: the rectangle holds the windowed
    // geometry even while fullscreen.
    EXPECT_EQ(file["Desktop_Fullscreen"], 1);
    EXPECT_EQ(file["Desktop_WindowWidth"], 420);
    Prefs::Open(prefsPath());
    Open();
    // Nothing in this third run asked for fullscreen, so the flag can only come from the
    // preferences.
    EXPECT_TRUE(runner->fullscreen());
}

}  // namespace
