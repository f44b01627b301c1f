// Every shared screen on TV can be operated by the remote alone: from the control that has focus
// when a screen opens, the arrow keys reach every button the screen shows.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "app/app_manager.h"
#include "app/save_manager.h"
#include "app/setting.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "tv/tv_focus_manager.h"
#include "tv/tv_privacy.h"

using namespace engine;

namespace {

// Walks each screen's focus map as a graph and compares the result with the buttons found in the
// object tree. Buttons gathers the full paths of the usable controls, Reach presses the arrow keys
// from every place it discovers, and ExpectEveryButtonReached requires the first set to lie within
// the second. Both sides must spell a path alike: a slash before each name, starting at the root
// object. A screen has to be open before it is checked, and the long test closes each one before
// it opens the next unrelated one.
std::string PathOf(GameObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = "/" + o->name() + path;
    return path;
}

// An inactive object ends the descent, so nothing beneath it is expected to be reachable. A button
// that is not interactable is left out, but its children are still searched.
void Buttons(GameObject* o, std::set<std::string>& out) {
    if (!o->activeSelf()) return;
    if (auto* b = o->GetComponent<Button>(); b && b->interactable()) out.insert(PathOf(o));
    for (int i = 0; i < o->childCount(); ++i) Buttons(o->GetChild(i), out);
}

class TvWalkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app = App::testing::BootShell({.device = "TV", .showPrivacy = true, .lockLanguage = false});
        // Gets past the launcher, which the last test finds still up at 0.5 s and gone by 1.2 s.
        app->StepSeconds(1.2f);
    }
    void TearDown() override { App::testing::StopShell(app); }
    App::AppManager* am() const { return App::AppManager::instance; }
    App::TVFocusManager* fm() const { return App::TVFocusManager::instance; }

    // The controls the arrow keys reach from where the focus stands, as full paths.
    std::set<std::string> Reach() {
        // Breadth-first search over the map's own short paths. The Focus pointer is held
        // throughout, so no key pressed here may replace the map.
        App::Focus* f = fm()->GetFocus();
        if (!f) return {};
        std::set<std::string> seen{f->mCurr};
        std::deque<std::string> todo{f->mCurr};
        while (!todo.empty()) {
            std::string at = todo.front();
            todo.pop_front();
            for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) {
                // The previous key may have moved the focus, so each of the four directions has to
                // start again from the same control.
                f->mCurr = at;
                app->runner().QueueEvent({0, ScriptEvent::Kind::Key, {}, (int)k});
                app->Step();
                // Only a path not seen before is queued, which ends the walk even when the arrows
                // lead round in a circle.
                if (seen.insert(f->mCurr).second) todo.push_back(f->mCurr);
            }
        }
        std::set<std::string> full;
        for (const std::string& p : seen) full.insert(f->GetCurrFull(p));
        return full;
    }
    void ExpectEveryButtonReached(const std::string& screen) {
        SCOPED_TRACE(screen);
        app->StepSeconds(0.15f);  // the screen's map has taken over
        ASSERT_NE(fm()->GetFocus(), nullptr);
        std::set<std::string> buttons;
        Buttons(app->Find(screen), buttons);
        // Without this check a screen showing no usable buttons would pass with nothing compared.
        ASSERT_FALSE(buttons.empty());
        std::set<std::string> reached = Reach();
        for (const std::string& b : buttons)
            EXPECT_TRUE(reached.count(b)) << b << " is out of the remote's reach";
    }
    std::unique_ptr<engine::testing::Harness> app;
};

TEST_F(TvWalkTest, TheArrowKeysReachEveryButtonOfEverySharedScreen) {
    am()->ShowSetting();
    ExpectEveryButtonReached("/Canvas/Setting/Panel");

    am()->mSetting->GetComponent<App::Setting>()->OpenLanguageSelect();
    ExpectEveryButtonReached("/Canvas/Setting/Language/Panel");
    am()->mSetting->GetComponent<App::Setting>()->mLanguageSelect->SetActive(false);

    App::ShowTVPrivacy();
    ExpectEveryButtonReached("/Canvas/TVPrivacy");
    app->Find("/Canvas/TVPrivacy")->GetComponent<App::TVPrivacy>()->OnClose();
    am()->HideSetting();

    am()->ShowConfirm("T", "D", nullptr);
    ExpectEveryButtonReached("/Canvas/Confirm/Panel");
    am()->HideConfirm();

    am()->ShowCommonGameResult(
        {3, 0, 3, 0}, [] {}, [] {}, "");
    app->StepSeconds(1.3f);  // the buttons unlock
    ExpectEveryButtonReached("/Canvas/CommonGameResult/Panel");
    am()->HideCommonGameResult();
    // This screen's turn ends with an explicit pop of the focus map; the others are closed without
    // one.
    fm()->PopFocusData();

    // A short game, then the second tab of a long one (the map follows the tab's buttons).
    for (int level = 1; level <= 7; ++level)
        App::SaveManager::instance->SetGameLevelStarBonus("ChallengeX", level, 3);
    am()->ShowCommonLevelSelector("ChallengeX", 23, [](int) {});
    ExpectEveryButtonReached("/Canvas/CommonLevelSelector/Panel");
    am()->HideCommonLevelSelector();
    am()->ShowCommonLevelSelector("ChallengeY", 112, [](int) {});
    app->StepSeconds(0.15f);
    am()->ActiveLevelTab(101);
    ExpectEveryButtonReached("/Canvas/CommonLevelSelector/Panel");
    am()->HideCommonLevelSelector();

    am()->TryShowTVFirst();
    ExpectEveryButtonReached("/Canvas/TVFirst/Panel");
}

TEST_F(TvWalkTest, TheFrameStaysHiddenWhileTheLauncherCoversTheScreen) {
    // SetUp has already run its shell past the launcher, so a fresh one is booted to observe the
    // earlier moment.
    App::testing::StopShell(app);
    app = App::testing::BootShell({.device = "TV"});
    app->StepSeconds(0.5f);  // the launcher is still up; the dashboard's map waits below it
    ASSERT_TRUE(app->Find("/Canvas/Launcher_H")->activeSelf());
    GameObject* frame = app->Find("/Canvas/TVFocus");
    // The frame object may not exist yet at this point; absent and inactive both count as hidden.
    EXPECT_TRUE(!frame || !frame->activeSelf());
    app->StepSeconds(0.7f);
    ASSERT_FALSE(app->Find("/Canvas/Launcher_H")->activeSelf());
    EXPECT_TRUE(app->Find("/Canvas/TVFocus")->activeSelf());
}

}  // namespace
