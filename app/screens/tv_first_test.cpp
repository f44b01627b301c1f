// The TV consent and privacy screens on a TV build, operated by remote keys: agreeing is stored,
// quitting is not, and the privacy page scrolls in clamped steps toward its target.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/app_manager.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/platform/system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "i18n/language_manager.h"
#include "i18n/privacy_text.h"
#include "tv/tv_focus_manager.h"
#include "tv/tv_privacy.h"

using namespace engine;

namespace {

class TVScreensTest : public App::testing::ShellScreenTest {
  protected:
    void SetUp() override { Boot("TV"); }
    void TearDown() override {
        System::ClearQuit();
        ShellScreenTest::TearDown();
    }
    App::TVFocusManager* fm() const { return App::TVFocusManager::instance; }
    std::string Curr() { return fm()->GetFocus() ? fm()->GetFocus()->GetCurrFull() : "(none)"; }
    void Press(Key k) { app->PressKey(k); }  // one frame
    void Settle() { app->StepSeconds(0.12f); }
    GameObject* Consent() const { return app->Find("/Canvas/TVFirst"); }
    GameObject* Privacy() const { return app->Find("/Canvas/TVPrivacy"); }
    App::TVPrivacy* Page() const { return Privacy()->GetComponent<App::TVPrivacy>(); }
};

TEST_F(TVScreensTest, TheShippedBuildNeverShowsTheConsentScreen) {
    App::AppManager::instance->TryShowTVFirst();
    app->Step();
    EXPECT_FALSE(Consent()->activeSelf());
}

TEST_F(TVScreensTest, ConsentByRemoteReadsThePrivacyTextThenAgreesForGood) {
    Consent()->SetActive(true);  // as the manager shows it when the build asks for consent
    Settle();
    EXPECT_EQ(Curr(), "/Canvas/TVFirst/Panel/Agree");
    Press(Key::Left);
    EXPECT_EQ(Curr(), "/Canvas/TVFirst/Panel/Quit");
    Press(Key::Up);
    EXPECT_EQ(Curr(), "/Canvas/TVFirst/Panel/T2");
    Press(Key::Return);  // the link opens the privacy page over the consent screen
    EXPECT_TRUE(Privacy()->activeSelf());
    Settle();
    EXPECT_EQ(Curr(), "/Canvas/TVPrivacy/Close");
    Press(Key::Left);
    EXPECT_EQ(Curr(), "/Canvas/TVPrivacy/Next");
    Press(Key::Right);
    Press(Key::Return);
    EXPECT_FALSE(Privacy()->activeSelf());
    EXPECT_EQ(Curr(), "/Canvas/TVFirst/Panel/T2");  // back where the consent map left off
    Press(Key::Down);
    Press(Key::Return);
    EXPECT_FALSE(Consent()->activeSelf());
    EXPECT_EQ(app->PrefsFile()["TVFirst"], 2);  // flushed to disk at once
    EXPECT_EQ(fm()->mIndex, 0);
}

TEST_F(TVScreensTest, QuitLeavesTheConsentUnanswered) {
    Consent()->SetActive(true);
    Settle();
    ASSERT_TRUE(app->Click("/Canvas/TVFirst/Panel/Quit")) << app->lastError;
    EXPECT_TRUE(System::quitRequested());
    EXPECT_FALSE(app->PrefsFile().contains("TVFirst"));
}

TEST_F(TVScreensTest, PrivacyTargetStepsByAFortiethAndStaysBetweenBottomAndTop) {
    App::ShowTVPrivacy();
    Settle();
    App::TVPrivacy* page = Page();
    ASSERT_TRUE(app->Click("/Canvas/TVPrivacy/Prev")) << app->lastError;
    EXPECT_FLOAT_EQ(page->mScrollY, 1);  // already at the top
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(app->Click("/Canvas/TVPrivacy/Next")) << app->lastError;
        EXPECT_NEAR(page->mScrollY, 1 - 0.025f * i, 1e-5f);
    }
    for (int i = 0; i < 45; ++i) page->OnNext();
    EXPECT_FLOAT_EQ(page->mScrollY, 0);
    for (int i = 0; i < 45; ++i) page->OnPrev();
    EXPECT_FLOAT_EQ(page->mScrollY, 1);
}

TEST_F(TVScreensTest, PrivacyViewEasesTowardTheTargetWhichSurvivesReopening) {
    App::ShowTVPrivacy();
    Settle();
    App::TVPrivacy* page = Page();
    ScrollRect* view = page->mScroller;
    // The text is longer than the view, so there is something to scroll.
    EXPECT_GT(page->mContent->rectTransform()->rect().h, view->GetComponent<RectTransform>()->rect().h);
    for (int i = 0; i < 20; ++i) page->OnNext();  // target 0.5
    app->Step();
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.95f, 1e-3f);  // a tenth of the way
    app->Step();
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.905f, 1e-3f);
    app->StepSeconds(2);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.5f, 1e-3f);

    ASSERT_TRUE(app->Click("/Canvas/TVPrivacy/Close")) << app->lastError;
    EXPECT_FALSE(Privacy()->activeSelf());
    App::ShowTVPrivacy();
    EXPECT_NEAR(page->mScrollY, 0.5f, 1e-5f);
}

TEST_F(TVScreensTest, PrivacyTextFollowsTheRegion) {
    Zorvi::LanguageManager::instance->SetRegion("JP");
    App::ShowTVPrivacy();
    app->Step();
    EXPECT_EQ(Page()->mContent->text, Zorvi::PrivacyText("JP"));
    EXPECT_EQ(Page()->mContent->face, FontFace::JP);
    Consent()->SetActive(true);
    app->Step();
    EXPECT_EQ(app->Find("/Canvas/TVFirst/Panel/Quit/Label")->GetComponent<Text>()->text, "やめる");
}

}  // namespace

namespace {

// A build that asks for consent: the screen shows until it is agreed to, then never again.
TEST(TVConsentBuildTest, ConsentIsAskedOnceThenNeverAgain) {
    std::string dir = ::testing::TempDir() + "zorvi-consent-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    auto boot = [&] {
        auto app = App::testing::BootShell(
            {.device = "TV", .dataDir = dir, .keepDataDir = true, .showPrivacy = true});
        app->StepSeconds(1);
        App::AppManager::instance->TryShowTVFirst();  // as the entry game does at its start
        app->Step();
        return app;
    };
    auto app = boot();
    ASSERT_TRUE(app->Find("/Canvas/TVFirst")->activeSelf());
    ASSERT_TRUE(app->Click("/Canvas/TVFirst/Panel/Agree")) << app->lastError;
    EXPECT_FALSE(app->Find("/Canvas/TVFirst")->activeSelf());
    EXPECT_EQ(app->PrefsFile()["TVFirst"], 2);
    App::testing::StopShell(app);

    app = boot();  // the next start of the app
    EXPECT_FALSE(app->Find("/Canvas/TVFirst")->activeSelf());
    App::testing::StopShell(app);
    std::filesystem::remove_all(dir);
}

}  // namespace
