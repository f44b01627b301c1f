// Back (Escape, a phone's back key, a controller's east button) in the running shell: it closes
// the topmost overlay as its close control would, leaves a game's play screen for its menu, and
// changes nothing else.
#include <gtest/gtest.h>

#include <map>

#include "app/app_manager.h"
#include "app/game_shell.h"
#include "app/save_manager.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "tv/tv_focus_manager.h"
#include "tv/tv_privacy.h"

using namespace engine;
using namespace engine::ui;

namespace {

// What Back may touch: the overlays, the game's two screens, the focus depth, the gold.
const char* kWatched[] = {"/Canvas/Confirm",
                          "/Canvas/Setting",
                          "/Canvas/Setting/Language",
                          "/Canvas/TVPrivacy",
                          "/Canvas/CommonLevelSelector",
                          "/Canvas/CommonGameResult",
                          "/GameContainer/Game(Clone)/Canvas/MainMenu",
                          "/GameContainer/Game(Clone)/Canvas/Game"};

// Boots the whole shell with a stand-alone miniature game and compares snapshots of the watched
// state around a Back press. A test calls Boot first, since am, Back and State all need a running
// shell.
class BackTest : public ::testing::Test {
  public:  // the cases below open their screens through the fixture
    void SetUp() override {
        // A challenge game in miniature: a menu and a play screen whose Quit goes back to it.
        Resources::RegisterTemplate("Games/Challenge/GuessTheIdiom/Prefab/Game", [](GameObject* root) {
            // The object names matter: together with the Game(Clone) root they form the paths in
            // kWatched, and a renamed node would read as closed.
            GameObject* canvas = root->AddChild("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<RectTransform>();
            GameObject* menu = Fill(canvas, "MainMenu");
            GameObject* play = Fill(canvas, "Game");
            GameObject* quit =
                Node(Node(play, "BtnGroup", kBottom, {0, 100}, {600, 100}), "Quit", kLeft, {0, 0}, {160, 90});
            AddColor(quit, {1, 1, 1, 1});
            // Within the miniature, this handler is the one piece of code that swaps the play
            // screen for the menu.
            AddButton(quit, [menu, play] {
                play->SetActive(false);
                menu->SetActive(true);
            });
            // The game therefore starts on its play screen, which is the resting state that the
            // cases return to.
            menu->SetActive(false);
        });
    }
    void TearDown() override { App::testing::StopShell(app); }
    void Boot(const std::string& device) {
        app = App::testing::BootShell({.entry = "Challenge/GuessTheIdiom",
                                       .device = device,
                                       .showPrivacy = true,
                                       .lockLanguage = false});
        app->StepSeconds(1.2f);
    }
    App::AppManager* am() const { return App::AppManager::instance; }
    void Back() {
        // The key goes through the runner's event queue, so the press takes the same route as real
        // input instead of calling a close function directly.
        app->runner().QueueEvent({0, ScriptEvent::Kind::Key, {}, (int)Key::Escape});
        app->StepSeconds(0.2f);  // any push a close might cause has taken effect
    }
    std::map<std::string, std::string> State() {
        std::map<std::string, std::string> s;
        for (const char* path : kWatched) {
            // An object that does not exist counts as closed, so an overlay need not have been
            // created yet. Checking the whole hierarchy also makes the language screen closed
            // whenever the settings above it are hidden.
            GameObject* o = app->Find(path);
            s[path] = o && o->activeInHierarchy() ? "open" : "closed";
        }
        // Only TV builds push focus maps; elsewhere the depth means nothing.
        if (App::IsTV()) s["focus depth"] = std::to_string(App::TVFocusManager::instance->mIndex);
        s["gold"] = std::to_string(App::SaveManager::instance->GetGold());
        return s;
    }
    std::unique_ptr<engine::testing::Harness> app;
};

TEST_F(BackTest, BackClosesTheTopmostOverlayAsItsCloseControlDoesAndNothingElse) {
    struct Case {
        const char* what;
        // Runs with the play screen showing and nothing open, and must leave the overlay named in
        // closes on top.
        std::function<void(BackTest&)> open;
        const char* closes;  // the one path that Back closes, or "" for none
        bool popsFocus;
    };
    const Case cases[] = {
        {"confirm dialog", [](BackTest& t) { t.am()->ShowConfirm("T", "D", nullptr); }, "/Canvas/Confirm",
         true},
        {"settings", [](BackTest& t) { t.am()->ShowSetting(); }, "/Canvas/Setting", true},
        {"language screen over settings",
         [](BackTest& t) {
             t.am()->ShowSetting();
             t.app->StepSeconds(0.2f);
             // A failed ASSERT leaves just this lambda, not the test. The later check that the
             // language screen is open then stops the test.
             ASSERT_TRUE(t.app->Click("/Canvas/Setting/Panel/Language")) << t.app->lastError;
         },
         "/Canvas/Setting/Language", true},
        {"privacy page over settings",
         [](BackTest& t) {
             t.am()->ShowSetting();
             t.app->StepSeconds(0.2f);
             App::ShowTVPrivacy();
         },
         "/Canvas/TVPrivacy", true},
        {"dialog over settings",
         [](BackTest& t) {
             t.am()->ShowSetting();
             t.app->StepSeconds(0.2f);
             t.am()->ShowConfirm("T", "D", nullptr);
         },
         "/Canvas/Confirm", true},
        {"level selector",
         [](BackTest& t) {
             // Back must dismiss the selector without choosing a level, so the callback fails the
             // test if it runs.
             t.am()->ShowCommonLevelSelector("ChallengeGuessTheIdiom", 30, [](int) { FAIL(); });
         },
         "/Canvas/CommonLevelSelector", true},
        {"result screen: it waits for a choice",
         [](BackTest& t) {
             // Both choices fail the test if Back triggers them, and the empty closes path means
             // the snapshot must stay exactly the same.
             t.am()->ShowCommonGameResult(
                 {3, 0, 3, 0}, [] { FAIL(); }, [] { FAIL(); }, "");
         },
         "", false},
        {"play screen with nothing open: back to the menu", [](BackTest&) {},
         "/GameContainer/Game(Clone)/Canvas/Game", false},
    };
    for (const char* device : {"TV", "PhonePortrait"}) {
        Boot(device);
        const auto rest = State();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(device) + ": " + c.what);
            c.open(*this);
            app->StepSeconds(0.2f);
            // The expectation is the state just before Back with the intended differences applied.
            // Comparing the whole map then shows that nothing else moved: for a dialog over
            // settings, Confirm turns closed while Setting must stay open.
            auto expected = State();
            if (*c.closes) {
                // Without this check, an overlay that never opened would let the case pass with
                // Back doing nothing.
                ASSERT_EQ(expected[c.closes], "open");
                expected[c.closes] = "closed";
                if (std::string(c.closes) == "/GameContainer/Game(Clone)/Canvas/Game")
                    expected["/GameContainer/Game(Clone)/Canvas/MainMenu"] = "open";
            }
            // Closing an overlay must drop exactly one focus level, so a depth of 3 before Back
            // has to be 2 afterwards. Other devices have no depth entry in the snapshot.
            if (c.popsFocus && App::IsTV())
                expected["focus depth"] = std::to_string(std::stoi(expected["focus depth"]) - 1);
            Back();
            EXPECT_EQ(State(), expected);
            // Back to the play screen with nothing open, for the next case.
            if (am()->mSetting->activeSelf()) am()->HideSetting();
            if (am()->mCommonGameResult->activeSelf()) {
                am()->HideCommonGameResult();
                // Hiding the result screen directly leaves its focus map pushed, so it is popped
                // here to bring the depth back to the resting value.
                App::TVFocusManager::instance->PopFocusData();
            }
            app->Find("/GameContainer/Game(Clone)/Canvas/MainMenu")->SetActive(false);
            app->Find("/GameContainer/Game(Clone)/Canvas/Game")->SetActive(true);
            app->StepSeconds(0.2f);
            // A leftover overlay or focus level would distort the following cases, so a mismatch
            // ends the test here.
            ASSERT_EQ(State(), rest);
        }
        // The next device needs a fresh boot. TearDown calls StopShell once more after the last
        // pass, so it has to accept a shell that is already stopped.
        App::testing::StopShell(app);
    }
}

TEST_F(BackTest, OnTheGamesMenuBackDoesNothingOutsideTheDashboard) {
    Boot("PhonePortrait");
    Back();  // play screen -> menu
    auto before = State();
    ASSERT_EQ(before["/GameContainer/Game(Clone)/Canvas/MainMenu"], "open");
    Back();
    EXPECT_EQ(State(), before);
    // The object is looked up directly because the snapshot shows a missing object and a hidden
    // one alike, as closed.
    EXPECT_NE(app->Find("/GameContainer/Game(Clone)"), nullptr) << "the game stays loaded";
}

}  // namespace
