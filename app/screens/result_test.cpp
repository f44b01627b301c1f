// The result screen driven through the real shell: timed stars and unlocking, the bar's wrap
// through full, the phone-only bonus panel, callbacks and the focus pop.
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "app/common_game_result.h"
#include "app/save_manager.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "i18n/language_manager.h"
#include "tv/tv_focus_manager.h"

using namespace engine;

namespace {

const std::string kScreen = "/Canvas/CommonGameResult";
const std::string kBtns = kScreen + "/Panel/BtnGroup";

// Every test follows one path: Boot starts the shell for a device class, Show opens the result
// screen through the app manager, and stepping the harness advances the timed stars, bar and
// buttons. Boot must come first, and ButtonsOn and BarWidth also need an earlier Show, since they
// read the pointer it sets.
class ResultTest : public App::testing::ShellScreenTest {
  protected:
    // The four numbers are the stars earned, the star total the bar starts from, the total it ends
    // at, and a flag for an earned bonus. The component is looked up again after each showing, so
    // the pointer follows the shell of the latest Boot.
    void Show(std::array<int, 4> data, const std::string& desc = "") {
        App::AppManager::instance->ShowCommonGameResult(
            data, [this] { ++restarts; }, [this] { ++nexts; }, desc);
        result = app->Find(kScreen)->GetComponent<App::CommonGameResult>();
    }
    bool StarShown(int k) const { return app->Find(kScreen + "/Dai/Star" + std::to_string(k))->activeSelf(); }
    bool ButtonsOn() const { return result->mRestart->interactable() && result->mNextLevel->interactable(); }
    bool PanelShown() const { return app->Find(kScreen + "/BonusPanel")->activeSelf(); }
    float BarWidth() const { return result->mStarProgress->rect().w; }

    App::CommonGameResult* result = nullptr;
    int restarts = 0, nexts = 0;
};

// A description takes the space above the progress block: the block moves down by 64 and the
// buttons by 29. Without one, both stay where BuildResult put them.
TEST_F(ResultTest, DescriptionMovesTheButtonsAndTheProgressBlock) {
    Boot("PhonePortrait");
    struct Case {
        std::string desc;
        float buttonsY, blockY;
    } cases[] = {{"", -175, 38}, {"答案: 画蛇添足", -204, -26}};
    for (const Case& c : cases) {
        Show({1, 0, 1, 0}, c.desc);
        EXPECT_EQ(app->Label(kScreen + "/Panel/Desc"), c.desc);
        EXPECT_FLOAT_EQ(app->Find(kBtns)->transform().localPosition().y, c.buttonsY) << c.desc;
        EXPECT_FLOAT_EQ(app->Find(kScreen + "/Panel/Progress")->transform().localPosition().y, c.blockY)
            << c.desc;
    }
}

TEST_F(ResultTest, TheRibbonSaysPassedInTheCurrentLanguage) {
    Boot("PhonePortrait");
    for (auto [region, title] :
         {std::pair{"CN", "过关啦！"}, std::pair{"US", "Level passed!"}, std::pair{"KR", "레벨 통과!"}}) {
        // The region has to be set before Show, because ShowResult writes the title as plain text
        // at each showing.
        Zorvi::LanguageManager::instance->SetRegion(region);
        Show({3, 0, 3, 0});
        EXPECT_EQ(app->Label(kScreen + "/Dai/Ribbon/Title"), title) << region;
    }
}

TEST_F(ResultTest, PlacementFollowsTheDeviceClass) {
    struct Case {
        const char* device;
        // In landscape and on TV both parts sit 157 lower than in portrait, so the ribbon keeps
        // its place on the panel's edge.
        float daiY, panelY;
    } cases[] = {{"PhonePortrait", 270, 91}, {"PhoneLandscape", 113, -66}, {"TV", 113, -66}};
    for (const Case& c : cases) {
        Boot(c.device);
        Show({1, 0, 1, 0});
        EXPECT_EQ(app->Find(kScreen + "/Dai")->transform().localPosition(), (Vec3{0, c.daiY, 10}))
            << c.device;
        EXPECT_EQ(app->Find(kScreen + "/Panel")->transform().localPosition(), (Vec3{0, c.panelY, 0}))
            << c.device;
        // Each device needs a shell of its own, so the running one is stopped here. The test
        // framework calls TearDown once more after the body, on a shell that is already stopped.
        TearDown();
    }
}

TEST_F(ResultTest, ThreeStarsAppearInTurnAndTheButtonsUnlockAt1_2s) {
    Boot("PhonePortrait");
    Show({3, 17, 20, 0});
    EXPECT_EQ(app->Label(kScreen + "/Panel/Progress/Count"), "20/20");
    EXPECT_EQ(result->mStar0, 170);  // drawn at once
    // The bar is drawn in tenths of a star: 200 tenths fill its 250 units, so 170 gives 212.5.
    EXPECT_FLOAT_EQ(BarWidth(), 170 * 250 / 200.0f);
    EXPECT_FALSE(ButtonsOn());
    EXPECT_FALSE(StarShown(0));

    // Frames of 1/60 s: check each step one frame before and one frame after it is due.
    app->Step(11);
    // 11 frames are 0.183 s and 13 are 0.217 s, on either side of the first star's 0.2 s.
    EXPECT_FALSE(StarShown(0));
    EXPECT_EQ(result->mStar0, 181);  // a tenth of a star per frame
    app->Step(2);
    EXPECT_TRUE(StarShown(0));
    EXPECT_FALSE(StarShown(1));
    app->Step(17);  // 0.5 s
    EXPECT_TRUE(StarShown(1));
    EXPECT_FALSE(StarShown(2));
    EXPECT_EQ(result->mStar0, 200);
    EXPECT_FLOAT_EQ(BarWidth(), 250);
    app->Step(18);  // 0.8 s
    EXPECT_TRUE(StarShown(2));
    EXPECT_EQ(result->mStar0, 200);  // it stops at the target
    app->Step(22);                   // 1.17 s
    EXPECT_FALSE(ButtonsOn());
    app->Step(2);
    EXPECT_TRUE(ButtonsOn());
    app->StepSeconds(1);
    // The total reached 20, yet no panel opens: the fourth number decides that, not the count.
    EXPECT_FALSE(PanelShown());
}

TEST_F(ResultTest, NoStarsEarnedShowsNoStar) {
    Boot("PhonePortrait");
    Show({3, 0, 3, 0});
    // At 0.3 s the first star is up and the other two are still due, so the second showing has to
    // hide one and drop the pending ones.
    app->StepSeconds(0.3f);
    Show({0, 3, 3, 0});  // a second showing must not inherit the first one's stars
    // Long enough for the first showing's last star at 0.8 s and for the unlocking at 1.2 s, which
    // happens even with no stars.
    app->StepSeconds(1.5f);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(StarShown(k)) << k;
    EXPECT_TRUE(ButtonsOn());
}

TEST_F(ResultTest, EarnedBonusOnAPhoneWrapsTheBarAndOffersFiftyGold) {
    Boot("PhonePortrait");
    int goldBefore = App::SaveManager::instance->GetGold();
    Show({3, 20, 3, 1});
    EXPECT_EQ(app->Label(kScreen + "/Panel/Progress/Count"), "3/20");
    std::vector<int> drawn{result->mStar0};
    // The wrap takes one frame and the climb to 30 another 30, so 40 frames cover it. Only changes
    // are recorded, so the idle frames at the end add nothing.
    for (int i = 0; i < 40; ++i) {
        app->Step();
        if (result->mStar0 != drawn.back()) drawn.push_back(result->mStar0);
    }
    std::vector<int> expected{200};
    for (int v = 0; v <= 30; ++v) expected.push_back(v);
    EXPECT_EQ(drawn, expected);  // full for one frame, then empty, then up to 3 stars

    // The 40 frames already used 0.667 s; this brings the clock to about 1.18 s, just short of the
    // panel's opening.
    app->StepSeconds(1.2f - 40 / 60.0f - 0.02f);
    EXPECT_FALSE(PanelShown());
    app->Step(3);  // 1.2 s
    EXPECT_TRUE(PanelShown());
    // With the panel open the buttons unlock at 1.5 s instead of 1.2 s.
    EXPECT_FALSE(ButtonsOn());
    app->StepSeconds(0.3f);  // 1.5 s
    EXPECT_TRUE(ButtonsOn());

    ASSERT_TRUE(app->Click(kScreen + "/BonusPanel/Card/Claim")) << app->lastError;
    app->Step();
    EXPECT_EQ(App::SaveManager::instance->GetGold(), goldBefore + 50);
    EXPECT_EQ(app->Label("/Canvas/GoldAnima"), "+50");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(app->Label(kScreen + "/BonusPanel/Card/Claim"), "Accept");
}

TEST_F(ResultTest, OnTvNoBonusPanelAndTheConfirmKeyGoesToTheNextLevel) {
    Boot("TV");
    auto* focus = App::TVFocusManager::instance;
    Show({3, 20, 3, 1});
    app->StepSeconds(1.1f);
    // The showing pushes its own focus map above the one at index 0, and the focus is on the
    // next-level button before that button can be pressed.
    EXPECT_EQ(focus->mIndex, 1);
    EXPECT_EQ(focus->GetFocus()->GetCurrFull(), kBtns + "/NextLevel");
    EXPECT_FALSE(ButtonsOn());
    app->StepSeconds(0.12f);  // 1.22 s
    // The bonus flag is set, but without a panel the buttons keep the 1.2 s unlocking.
    EXPECT_TRUE(ButtonsOn());
    app->StepSeconds(1);
    EXPECT_FALSE(PanelShown());

    app->PressKey(Key::Return);
    app->Step();
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(focus->mIndex, 0);  // the screen's button pops the map its showing pushed
}

TEST_F(ResultTest, EachCallbackRunsOnceAndAMissingOneOnlyPopsTheFocus) {
    Boot("TV");
    auto* focus = App::TVFocusManager::instance;
    Show({2, 5, 7, 0});
    app->StepSeconds(1.3f);
    ASSERT_EQ(focus->mIndex, 1);
    // The test's callbacks only count, so the screen stays up and its buttons can be clicked
    // again.
    ASSERT_TRUE(app->Click(kBtns + "/Restart")) << app->lastError;
    app->Step();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(focus->mIndex, 0);
    ASSERT_TRUE(app->Click(kBtns + "/Restart")) << app->lastError;  // cleared after use
    app->Step();
    EXPECT_EQ(restarts, 1);
    // The second click still pops, this time the map that was there before the showing, which
    // leaves the stack empty at -1.
    EXPECT_EQ(focus->mIndex, -1);
    ASSERT_TRUE(app->Click(kBtns + "/NextLevel")) << app->lastError;  // the other one stayed
    app->Step();
    EXPECT_EQ(nexts, 1);
}

}  // namespace
