// The confirmation dialog in the running shell: panel growing with the message, one-time close.
#include "app/confirm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_manager.h"
#include "app/games_data.h"
#include "app/save_manager.h"
#include "app/shell.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "i18n/language_manager.h"
#include "tv/tv_focus_manager.h"

using namespace engine;
using engine::testing::Harness;

namespace {

class ConfirmTest : public ::testing::Test {
  protected:
    void SetUp() override { Boot("PhonePortrait"); }
    void Boot(const std::string& device) {
        if (app) App::testing::StopShell(app);
        app = App::testing::BootShell({.device = device});
        app->StepSeconds(1.2f);
        am = App::AppManager::instance;
        confirm = am->mConfirm->GetComponent<App::Confirm>();
    }
    void TearDown() override { App::testing::StopShell(app); }
    float PanelHeight() {
        return app->Find("/Canvas/Confirm/Panel")->GetComponent<RectTransform>()->rect().h;
    }
    size_t FocusDepth() { return App::TVFocusManager::instance->stack().size(); }

    std::unique_ptr<Harness> app;
    App::AppManager* am = nullptr;
    App::Confirm* confirm = nullptr;
};

TEST_F(ConfirmTest, TheButtonSpeaksTheLanguageAndAShortMessageEndsOnAnEvenLine) {
    struct Case {
        const char* region;
        const char* button;
        const char* message;
        int lines;  // at the dialog's full width the longest paragraph takes two
    } cases[] = {
        {"CN", "确定", "答案的第一个字是：一心一意的一", 2},
        {"US", "OK", "You need a little more gold to buy this hint for the level", 2},
        // A hint: short lines, a blank one, then the meaning, which must not end on "快。" alone.
        {"CN", "确定", "首字: 一\n尾字: 断\n\n比喻断绝关系。形容行事干脆爽快。", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Zorvi::LanguageManager::instance->SetRegion(c.region);
        am->ShowConfirm("T", c.message, nullptr);
        app->Step();
        EXPECT_EQ(app->Label("/Canvas/Confirm/Panel/Close"), c.button);
        Text* desc = confirm->mDesc;
        desc->wrap = false;
        const float paragraphs = 1 + std::count(desc->text.begin(), desc->text.end(), '\n');
        const float line = desc->preferredHeight() / paragraphs;
        const float unwrapped = desc->preferredWidth();  // the longest paragraph
        desc->wrap = true;
        EXPECT_NEAR(desc->preferredHeight(), c.lines * line, line / 2) << "no line more";
        EXPECT_FLOAT_EQ(PanelHeight(), desc->preferredHeight() + 222);
        // The wrapped lines hold about half the paragraph each: none is left with a word or a
        // character.
        EXPECT_LT(desc->rectTransform()->rect().w, unwrapped / 2 + 3 * desc->fontSize);
        am->HideConfirm();
    }
}

TEST_F(ConfirmTest, PanelIsTheMessagePlus222) {
    am->ShowConfirm("Hint", "One line", nullptr);
    float one = PanelHeight();
    EXPECT_FLOAT_EQ(one, confirm->mDesc->preferredHeight() + 222);
    am->HideConfirm();

    am->ShowConfirm("Hint", "A first line\nand a second one", nullptr);
    float two = PanelHeight();
    EXPECT_FLOAT_EQ(two, confirm->mDesc->preferredHeight() + 222);
    EXPECT_GT(two, one);
    // The message's own box is as tall as its text, between the title and the button.
    EXPECT_FLOAT_EQ(confirm->mDesc->rectTransform()->rect().h, confirm->mDesc->preferredHeight());
    // A long message wraps to the panel's width instead of running off it.
    am->ShowConfirm("Hint", std::string(40, 'w') + " " + std::string(40, 'w'), nullptr);
    EXPECT_GT(PanelHeight(), two);
    EXPECT_FLOAT_EQ(app->Find("/Canvas/Confirm/Panel")->GetComponent<RectTransform>()->rect().w, 580);
}

TEST_F(ConfirmTest, CloseCallbackRunsAtMostOncePerOpening) {
    Boot("TV");  // where focus maps are kept
    size_t depth = FocusDepth();
    int runs = 0;
    am->ShowConfirm("T", "D", [&] { ++runs; });
    app->StepSeconds(0.2f);  // a pushed map takes effect after a short wait
    EXPECT_EQ(FocusDepth(), depth + 1);
    ASSERT_TRUE(app->Click("/Canvas/Confirm/Panel/Close")) << app->lastError;
    am->HideConfirm();  // a second close of the same opening
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(FocusDepth(), depth);  // and it did not pop another screen's map

    // An opening without a callback runs none, though the one before had one.
    am->ShowConfirm("T", "D", [&] { runs += 10; });
    am->ShowConfirm("T", "D", nullptr);  // opened over itself: one map, so one close balances it
    app->StepSeconds(0.2f);
    EXPECT_EQ(FocusDepth(), depth + 1);
    am->HideConfirm();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(FocusDepth(), depth);
}

TEST_F(ConfirmTest, CallbackMayOpenTheDialogAgain) {
    std::vector<std::string> seen;
    am->ShowConfirm("First", "D", [&] {
        seen.push_back("first");
        am->ShowConfirm("Second", "D", [&] { seen.push_back("second"); });
    });
    am->HideConfirm();
    EXPECT_TRUE(app->Find("/Canvas/Confirm")->activeSelf());
    EXPECT_EQ(app->Label("/Canvas/Confirm/Panel/Title"), "Second");
    am->HideConfirm();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(app->Find("/Canvas/Confirm")->activeSelf());
}

TEST_F(ConfirmTest, GoldShortageSpeaksTheRegionsLanguage) {
    Zorvi::LanguageManager::instance->SetRegion("JP");
    ASSERT_FALSE(am->ChangeGold(-(App::SaveManager::instance->GetGold() + 50)));
    EXPECT_EQ(app->Label("/Canvas/Confirm/Panel/Title"), "金が足りない");
    EXPECT_EQ(confirm->mTitle->face, FontFace::JP);  // 金 in its Japanese form
    EXPECT_EQ(confirm->mDesc->face, FontFace::JP);
}

}  // namespace
