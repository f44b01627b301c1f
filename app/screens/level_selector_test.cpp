// The level selector driven through the real shell: tabs of 100 levels, buttons reused across
// tabs and games, finished and unfinished looks, and choosing only finished levels.
#include "app/level_selector.h"

#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "app/common_level_selector.h"
#include "app/level_item.h"
#include "app/save_manager.h"
#include "app/shell_test_support.h"
#include "app/shell_texts.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// The paths are built from the node names given when the screen is laid out, so renaming a node
// there makes these lookups miss.
const std::string kScreen = "/Canvas/CommonLevelSelector";
const std::string kTabs = kScreen + "/Panel/TabBar/Tabs";
const std::string kLevels = kScreen + "/Panel/Scroll/Levels";

class LevelSelectorTest : public App::testing::ShellScreenTest {
  protected:
    void SetUp() override { Boot("PhonePortrait"); }
    // Opens the selector through the manager, as the shell does, then runs one frame so that
    // layout and pending changes settle before a test reads the screen.
    void Open(const std::string& key, int count) {
        App::AppManager::instance->ShowCommonLevelSelector(key, count,
                                                           [this](int n) { chosen.push_back(n); });
        app->Step();
    }
    std::vector<std::string> TabLabels() const {
        std::vector<std::string> out;
        GameObject* row = app->Find(kTabs);
        for (int i = 0; i < row->childCount(); ++i)
            out.push_back(row->GetChild(i)->GetComponent<Text>()->text);
        return out;
    }
    // Lists the visible buttons in grid order, so comparing the result with Names checks the order
    // and the numbering as well as the count.
    std::vector<std::string> ActiveButtons() const {
        std::vector<std::string> out;
        GameObject* grid = app->Find(kLevels);
        for (int i = 0; i < grid->childCount(); ++i)
            if (grid->GetChild(i)->activeSelf()) out.push_back(grid->GetChild(i)->name());
        return out;
    }
    // Counts hidden buttons too, which is how a test tells a reused button from a destroyed one.
    int ButtonCount() const { return app->Find(kLevels)->childCount(); }
    float GridHeight() const { return app->Find(kLevels)->GetComponent<RectTransform>()->rect().h; }
    // Buttons are renamed when a tab reuses them, so a level is found only while its own tab is
    // the active one. The result of Find is used unchecked.
    App::LevelItem* Item(int level) const {
        return app->Find(kLevels + "/L" + std::to_string(level))->GetComponent<App::LevelItem>();
    }
    bool Showing() const { return app->Find(kScreen)->activeSelf(); }
    // A tab is named after its first level: Tab101 holds 101 to 200, or fewer when the game ends
    // sooner.
    bool TabActive(int start) const {
        return app->Find(kTabs + "/Tab" + std::to_string(start))->GetComponent<App::LevelSelector>()->mIsAct;
    }
    // Gathers the levels handed to the callback across all openings in one test; Open does not
    // clear it.
    std::vector<int> chosen;
};

// Both ends are included, so Names(101, 101) holds one name.
std::vector<std::string> Names(int from, int to) {
    std::vector<std::string> out;
    for (int l = from; l <= to; ++l) out.push_back("L" + std::to_string(l));
    return out;
}

TEST_F(LevelSelectorTest, TabsOfAHundredAndTheGridOfTheActiveTab) {
    struct Case {
        int count, tab;
        std::vector<std::string> tabs;
        int first, last;
        // Rows of five, each 124 high with 12 between them. Levels 101 to 161 are 61 buttons in 13
        // rows: 13 * 124 + 12 * 12 = 1756. A full hundred takes 20 rows, 2708, and a single level
        // one row, 124.
        float height;
    } cases[] = {
        {161, 101, {"1~100", "101~161"}, 101, 161, 1756},
        {100, 1, {"1~100"}, 1, 100, 2708},
        {101, 101, {"1~100", "101~101"}, 101, 101, 124},
    };
    // Each case gets its own key, because reopening the same game would keep the tab chosen
    // before.
    int key = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Open("ChallengeCase" + std::to_string(key++), c.count);
        EXPECT_EQ(TabLabels(), c.tabs);
        App::AppManager::instance->ActiveLevelTab(c.tab);
        EXPECT_EQ(ActiveButtons(), Names(c.first, c.last));
        EXPECT_FLOAT_EQ(GridHeight(), c.height);
    }
}

TEST_F(LevelSelectorTest, SecondTabReusesTheButtonsAndHidesTheLeftovers) {
    Open("ChallengeGuessTheIdiom", 161);
    EXPECT_EQ(ActiveButtons(), Names(1, 100));
    ASSERT_TRUE(app->Click(kTabs + "/Tab101")) << app->lastError;
    app->Step();
    EXPECT_EQ(ActiveButtons(), Names(101, 161));
    // The first tab made 100 buttons and the second needs 61, which leaves 39 inactive in the
    // grid.
    EXPECT_EQ(ButtonCount(), 100);  // 39 of them hidden, none destroyed
    // 136 is a button plus the gap below it; the last row has no gap, so 12 comes off.
    EXPECT_FLOAT_EQ(GridHeight(), 13 * 136 - 12);
    EXPECT_TRUE(TabActive(101));
    EXPECT_FALSE(TabActive(1));
    auto label = [&](int s) { return app->Find(kTabs + "/Tab" + std::to_string(s))->GetComponent<Text>(); };
    EXPECT_EQ(label(101)->color, (Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_EQ(label(1)->color, (Color{1, 1, 1, 1}));
    // The tab row is as wide as its labels with 25 between them.
    float w = label(1)->preferredWidth() + label(101)->preferredWidth() + 25;
    // Long rows are shrunk through the local scale, not the width, so the width stays the plain
    // sum of labels and gaps.
    EXPECT_FLOAT_EQ(app->Find(kTabs)->GetComponent<RectTransform>()->rect().w, w);
    EXPECT_FLOAT_EQ(app->Find(kTabs + "/Tab1")->GetComponent<RectTransform>()->rect().h, 80);
}

TEST_F(LevelSelectorTest, FinishedLevelsAreYellowAndChoosableUnfinishedOnesGrayAndInert) {
    const std::string key = "ChallengeUnblockPuzzleEscape";
    // Stars are saved before opening because the buttons take their look when the tab is filled.
    // Level 1 is left without any, as the unfinished case.
    App::SaveManager::instance->SetGameLevelStarBonus(key, 2, 3);
    App::SaveManager::instance->SetGameLevelStarBonus(key, 3, 1);
    Open(key, 30);
    auto sprite = [](const char* path) { return Resources::Load<Sprite>(path); };
    // The sprites are compared as pointers, so these checks need Resources::Load to return the
    // same object each time for one path.
    auto stars = [](App::LevelItem* li) {
        std::vector<std::shared_ptr<Sprite>> s{li->mStar0->sprite, li->mStar1->sprite, li->mStar2->sprite};
        return s;
    };
    auto on = sprite("Shell/selector_star_on"), off = sprite("Shell/selector_star_off");

    App::LevelItem* gray = Item(1);
    EXPECT_EQ(gray->mStarCount, 0);
    EXPECT_EQ(stars(gray), (std::vector<std::shared_ptr<Sprite>>{off, off, off}));
    EXPECT_EQ(gray->mLevelNum->text, "1");
    EXPECT_EQ(gray->mLevelNum->color, (Color{0.13f, 0.31f, 0.55f, 1}));
    EXPECT_EQ(gray->mIcon->sprite, sprite("Shell/selector_icon_gray"));
    // The gray icon is drawn smaller, 110 against the 124 of the yellow one checked below.
    EXPECT_EQ(gray->mIcon->rectTransform()->rect().w, 110);

    App::LevelItem* one = Item(3);
    EXPECT_EQ(stars(one), (std::vector<std::shared_ptr<Sprite>>{on, off, off}));
    App::LevelItem* three = Item(2);
    EXPECT_EQ(stars(three), (std::vector<std::shared_ptr<Sprite>>{on, on, on}));
    EXPECT_EQ(three->mLevelNum->color, (Color{1, 0.97f, 0.36f, 1}));
    EXPECT_EQ(three->mIcon->sprite, sprite("Shell/selector_icon_yellow"));
    EXPECT_EQ(three->mIcon->rectTransform()->rect().h, 124);

    // The click must land on the button, yet it neither runs the callback nor closes the screen.
    // Level 2, which has stars, does both.
    ASSERT_TRUE(app->Click(kLevels + "/L1")) << app->lastError;
    app->Step();
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(Showing());
    ASSERT_TRUE(app->Click(kLevels + "/L2")) << app->lastError;
    app->Step();
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_FALSE(Showing());

    // A level finished since the last opening shows its stars at the next one.
    App::SaveManager::instance->SetGameLevelStarBonus(key, 1, 2);
    Open(key, 30);
    EXPECT_EQ(stars(Item(1)), (std::vector<std::shared_ptr<Sprite>>{on, on, off}));
}

TEST_F(LevelSelectorTest, ReopeningKeepsTheTabAndANewGameStartsOver) {
    Open("ChallengeA", 161);
    App::AppManager::instance->ActiveLevelTab(101);
    ASSERT_TRUE(app->Click(kScreen + "/Panel/Close")) << app->lastError;
    app->Step();
    EXPECT_FALSE(Showing());

    Open("ChallengeA", 161);
    EXPECT_TRUE(TabActive(101));
    EXPECT_EQ(ActiveButtons(), Names(101, 161));

    // A different key drops the remembered tab 101, although this game has a tab with that start
    // too.
    Open("ChallengeB", 250);
    EXPECT_EQ(TabLabels(), (std::vector<std::string>{"1~100", "101~200", "201~250"}));
    EXPECT_TRUE(TabActive(1));
    EXPECT_EQ(ActiveButtons(), Names(1, 100));
    app->Step();  // the old tabs are gone for good at the end of the frame
    EXPECT_EQ(app->Find(kTabs)->childCount(), 3);
}

TEST_F(LevelSelectorTest, ClickingTheActiveTabOrAMissingTabChangesNothingVisible) {
    Open("ChallengeA", 120);
    ASSERT_TRUE(app->Click(kTabs + "/Tab1")) << app->lastError;
    app->Step();
    EXPECT_EQ(ActiveButtons(), Names(1, 100));
    // A start no tab has: every button hides.
    App::AppManager::instance->ActiveLevelTab(51);
    // Tabs are matched by their first level, not by range: 51 lies within 1~100 but starts no tab,
    // so nothing is shown.
    EXPECT_TRUE(ActiveButtons().empty());
}

TEST_F(LevelSelectorTest, TheFrontierIsMarkedCurrentAndTheLevelsPastItAreLocked) {
    const std::string key = "ChallengeGuessTheIdiom";
    auto* save = App::SaveManager::instance;
    // Stars and the next level are saved separately. Three finished levels move the frontier from
    // 1 to 4, and the lock depends on both values.
    for (int level = 1; level <= 3; ++level) {
        save->SetGameLevelStarBonus(key, level, 3);
        save->SetGameNextLevel(key);
    }
    Open(key, 161);
    EXPECT_EQ(app->Label(kScreen + "/Panel/Title"), App::ShellText("SelectLevel"));
    // A part that can't be found counts as hidden, so a misspelled name would pass the checks that
    // expect false.
    auto shown = [&](int level, const char* part) {
        GameObject* o = app->Find(kLevels + "/L" + std::to_string(level) + "/" + part);
        return o && o->activeSelf();
    };
    struct Case {
        int level;
        bool current, locked;
    } cases[] = {{3, false, false}, {4, true, false}, {5, false, true}, {100, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(shown(c.level, "Current"), c.current) << c.level;
        EXPECT_EQ(shown(c.level, "Lock"), c.locked) << c.level;
        EXPECT_EQ(shown(c.level, "Num"), !c.locked) << c.level;
    }
    // Passing the frontier moves the mark along, on the next opening and on another tab.
    save->SetGameLevelStarBonus(key, 4, 3);
    save->SetGameNextLevel(key);
    App::AppManager::instance->HideCommonLevelSelector();
    Open(key, 161);
    EXPECT_FALSE(shown(4, "Current"));
    EXPECT_TRUE(shown(5, "Current"));
    EXPECT_FALSE(shown(5, "Lock"));
    App::AppManager::instance->ActiveLevelTab(101);
    app->Step();
    // Levels 5 and 105 share the fifth button. It wore the mark as level 5, so the marks must be
    // worked out again after each tab change.
    EXPECT_FALSE(shown(105, "Current")) << "the button reused for 105 drops the mark";
    EXPECT_TRUE(shown(105, "Lock"));
}

}  // namespace
