// The focus stack stays balanced under quick and repeated presses: a screen shown while open
// pushes once, and the confirm key never presses a control that an open screen covers.
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_builder.h"
#include "tv/tv_focus_manager.h"

using namespace engine;
using namespace engine::ui;

namespace {

const std::string kGear = "/Canvas/RTBtnGroup/Setting";

class FocusGuardTest : public App::testing::ShellScreenTest {
  protected:
    App::TVFocusManager* fm() const { return App::TVFocusManager::instance; }
    App::AppManager* am() const { return App::AppManager::instance; }
    void Press(Key k) {
        app->runner().QueueEvent({0, ScriptEvent::Kind::Key, {}, (int)k});
        app->Step();
    }
    std::string Focused() { return fm()->GetFocus() ? fm()->GetFocus()->GetCurrFull() : "(none)"; }
};

TEST_F(FocusGuardTest, ReturnPressedTwiceQuicklyOnTheSettingsControlLeavesTheFocusWhereItWas) {
    Boot("TV");
    fm()->PushFocusData({{kGear, "", "", "", ""}}, "");
    app->StepSeconds(0.12f);
    ASSERT_EQ(Focused(), kGear);

    // Both presses fall within the 0.1 s before the settings map takes over.
    Press(Key::Return);
    Press(Key::Return);
    app->StepSeconds(0.2f);
    EXPECT_EQ(fm()->mIndex, 2) << "one settings map over the one below";
    EXPECT_EQ(Focused(), "/Canvas/Setting/Panel/Close");

    Press(Key::Return);  // closes the settings screen
    EXPECT_FALSE(am()->mSetting->activeSelf());
    EXPECT_EQ(fm()->mIndex, 1);
    EXPECT_EQ(Focused(), kGear);
    ASSERT_NE(fm()->GetFocus()->GetCurrGUI(), nullptr) << "the remote still has a control to move from";
}

TEST_F(FocusGuardTest, AScreenShownAgainWhileOpenPushesItsMapOnlyOnce) {
    struct Case {
        const char* screen;
        std::function<void(App::AppManager*)> show, close;
    };
    const Case cases[] = {
        {"settings", [](App::AppManager* a) { a->ShowSetting(); },
         [](App::AppManager* a) { a->HideSetting(); }},
        {"result",
         [](App::AppManager* a) {
             a->ShowCommonGameResult(
                 {3, 1, 4, 0}, [] {}, [] {}, "");
         },
         [this](App::AppManager* a) {
             app->StepSeconds(1.3f);  // the buttons unlock
             ASSERT_TRUE(app->Click("/Canvas/CommonGameResult/Panel/BtnGroup/NextLevel")) << app->lastError;
             a->HideCommonGameResult();
         }},
        {"confirm", [](App::AppManager* a) { a->ShowConfirm("T", "D", nullptr); },
         [](App::AppManager* a) { a->HideConfirm(); }},
    };
    Boot("TV");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const int depth = fm()->mIndex;
        c.show(am());
        app->Step();
        c.show(am());
        app->StepSeconds(0.2f);
        EXPECT_EQ(fm()->mIndex, depth + 1);
        c.close(am());
        app->Step();
        EXPECT_EQ(fm()->mIndex, depth);
    }
}

TEST_F(FocusGuardTest, TheConfirmKeyPressesOnlyWhatAFingerCouldReach) {
    Boot("TV");
    GameObject* fx = Node(app->Find("/Canvas"), "Fx", kCenter, {0, 0}, {600, 400});
    int clicks = 0;
    GameObject* button = Node(fx, "Button", kCenter, {0, 0}, {200, 100});
    AddColor(button, {1, 1, 1, 1});
    AddButton(button, [&] { ++clicks; });
    Label(button, "Label", "OK", 32, {0, 0, 0, 1})->raycastTarget = true;  // takes the hit for its button
    GameObject* overlay = Fill(app->Find("/Canvas"), "Overlay");
    AddColor(overlay, {0, 0, 0, 0.5f});
    fm()->PushFocusData({{"Button", "", "", "", ""}}, "/Canvas/Fx/");
    app->StepSeconds(0.12f);

    Press(Key::Return);
    EXPECT_EQ(clicks, 0) << "covered by the overlay";
    overlay->SetActive(false);
    Press(Key::Return);
    EXPECT_EQ(clicks, 1) << "a label inside the control still lets it be pressed";
}

TEST_F(FocusGuardTest, AScreenClosedBeforeItsMapTakesOverLeavesTheStackAsItWas) {
    // Opened and closed within the 0.1 s its map waits for: the map below keeps its slot.
    Boot("TV");
    fm()->PushFocusData({{kGear, "", "", "", ""}}, "");
    app->StepSeconds(0.12f);
    am()->ShowSetting();
    app->Step(2);
    am()->HideSetting();
    app->StepSeconds(0.2f);
    EXPECT_EQ(fm()->mIndex, 1);
    EXPECT_EQ(Focused(), kGear);
    EXPECT_FALSE(app->Logged("no gui"));

    // Two screens over each other, the upper one closed early: only its push is taken back.
    am()->ShowSetting();
    app->Step(2);
    am()->ShowConfirm("T", "D", nullptr);
    app->Step(2);
    am()->HideConfirm();
    app->StepSeconds(0.2f);
    EXPECT_EQ(fm()->mIndex, 2);
    EXPECT_EQ(Focused(), "/Canvas/Setting/Panel/Close");
    am()->HideSetting();
    EXPECT_EQ(Focused(), kGear);
}

TEST_F(FocusGuardTest, ScreensClosedOutOfTheirOrderTakeTheirOwnMapsAndLateMapsLandNowhereElse) {
    Boot("TV");
    fm()->PushFocusData({{kGear, "", "", "", ""}}, "");
    app->StepSeconds(0.12f);
    // The level selector opened over a dialog, the dialog closed first: whether their maps are
    // still waiting or already in use, the selector keeps its own.
    for (bool landed : {false, true}) {
        SCOPED_TRACE(landed ? "landed" : "waiting");
        am()->ShowConfirm("T", "D", nullptr);
        app->Step();
        am()->ShowCommonLevelSelector("ChallengeGuessTheIdiom", 161, [](int) {});
        if (landed) app->StepSeconds(0.2f);
        am()->HideConfirm();
        app->StepSeconds(0.2f);
        EXPECT_EQ(fm()->mIndex, 2);
        EXPECT_EQ(fm()->GetFocus()->mBasePath, "/Canvas/CommonLevelSelector/Panel/");
        am()->HideCommonLevelSelector();
        EXPECT_EQ(Focused(), kGear);
    }

    // Shown again before its map landed, with fewer levels (no second tab): the map that lands
    // is the screen's new one.
    am()->ShowCommonLevelSelector("ChallengeGuessTheIdiom", 161, [](int) {});
    app->Step();
    am()->ShowCommonLevelSelector("ChallengeUnblockPuzzleEscape", 40, [](int) {});
    app->StepSeconds(0.2f);
    EXPECT_EQ(fm()->mIndex, 2);
    ASSERT_NE(fm()->GetFocus()->GetCurrGUI(), nullptr);
    // Its tab switched and the screen closed before the new map landed: the map below stays.
    am()->ShowCommonLevelSelector("ChallengeGuessTheIdiom", 161, [](int) {});
    app->StepSeconds(0.2f);
    am()->ActiveLevelTab(101);
    am()->HideCommonLevelSelector();
    app->StepSeconds(0.2f);
    EXPECT_EQ(fm()->mIndex, 1);
    EXPECT_EQ(Focused(), kGear);
    EXPECT_FALSE(app->Logged("no gui"));
}

TEST_F(FocusGuardTest, GoingBackToTheDashboardOverOpenSettingsTakesTheirMapAlong) {
    Boot("TV");
    fm()->PushFocusData({{kGear, "", "", "", ""}}, "");
    app->StepSeconds(0.12f);
    am()->ShowSetting();
    app->StepSeconds(0.12f);
    ASSERT_EQ(fm()->mIndex, 2);
    am()->JumpToDashboard();
    app->Step();
    EXPECT_FALSE(am()->mSetting->activeSelf());
    EXPECT_EQ(fm()->mIndex, 1);
    EXPECT_EQ(Focused(), kGear);
    am()->JumpToDashboard();  // with the settings closed nothing is popped
    EXPECT_EQ(fm()->mIndex, 1);
}

}  // namespace
