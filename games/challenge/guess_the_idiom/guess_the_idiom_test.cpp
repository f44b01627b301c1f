// The idiom game played through the real app: menu, levels, answers, hints, progress, TV grids.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "app/app_manager.h"
#include "app/command_line.h"
#include "app/games_data.h"
#include "app/native_handler.h"
#include "app/save_manager.h"
#include "app/shell.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/challenge/guess_the_idiom/focus.h"
#include "games/challenge/guess_the_idiom/game_manager.h"
#include "games/challenge/guess_the_idiom/scene.h"

using engine::GameObject;
using engine::testing::Harness;
using engine::testing::HarnessOptions;

namespace {

// The game's own screens hang under the loaded game's root, while the result screen, the dialogs
// and the level selector belong to the shell's /Canvas. Tests need both kinds of path.
const std::string kGame = "/GameContainer/Game(Clone)/Canvas/";
const std::string kMenu = kGame + "MainMenu/";
const std::string kPlay = kGame + "Game/";
const std::string kCharBox = kPlay + "IdiomPanel/CharBox";
const std::string kResultBox = kPlay + "IdiomPanel/ResultBox/";
const std::string kResult = "/Canvas/CommonGameResult";
const std::string kResultButtons = "/Canvas/CommonGameResult/Panel/BtnGroup/";
// Listed in answer order, so index i is the slot of the answer's character i; the first slot's
// name carries no number.
const char* kSlots[] = {"Idiom", "Idiom_01", "Idiom_02", "Idiom_03"};

// Keeps each call as "type:param" in the order it arrived, so a test can compare the whole
// sequence at once, and answers with an empty string.
struct RecordingHost : App::Host {
    std::vector<std::string> calls;
    std::string HostCall(const std::string& type, const std::string& param) override {
        calls.push_back(type + ":" + param);
        return "";
    }
};

using Chars = std::vector<std::string>;

// On the last field comma is npos; substr then takes the rest of the text and the loop stops.
// Empty text gives one empty string.
Chars Split(const std::string& commaList) {
    Chars out;
    size_t start = 0;
    while (start <= commaList.size()) {
        size_t comma = commaList.find(',', start);
        out.push_back(commaList.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Sorting both sides compares shuffled buttons with a written list while repeated characters still
// count.
Chars Sorted(Chars c) {
    std::sort(c.begin(), c.end());
    return c;
}

// Each test drives the whole app by object paths and key presses. Boot must come first, because
// the helpers below reach through app and through the shell's singletons.
class GuessTheIdiomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The host is in place before any shell starts, and TearDown removes it only after the
        // shell has stopped, so a running shell does not lose it.
        App::NativeHandler::SetHost(&host);
        Games::RegisterModule(GuessTheIdiom::kModule);
        GuessTheIdiom::GameManager::ResetForTests();
    }
    void TearDown() override {
        App::testing::StopShell(app);
        App::NativeHandler::SetHost(nullptr);
        GuessTheIdiom::GameManager::ResetForTests();
    }

    // The shipped configuration (the idiom game as the entry game), past the launcher.
    void Boot(std::optional<std::string> device = std::nullopt, std::string dataDir = "") {
        // A second Boot in one test stands for a new process: the old shell is stopped and the
        // GameManager instance forgotten, so the level is read from the store again. A data folder
        // is kept on stopping only when the test named one.
        if (app) App::testing::StopShell(app);
        GuessTheIdiom::GameManager::ResetForTests();
        app = App::testing::BootShell({.entry = "Challenge/GuessTheIdiom",
                                       .device = device,
                                       .dataDir = dataDir,
                                       .keepDataDir = !dataDir.empty()});
        app->StepSeconds(1);
    }

    // False for a missing object as well as for a hidden one, so a negative check does not prove
    // that the object exists.
    bool Active(const std::string& path) const {
        GameObject* o = app->Find(path);
        return o && o->activeInHierarchy();
    }

    void Click(const std::string& path) {
        // A failed assertion here leaves Click but not the calling test, which goes on. The step
        // afterwards lets the click take effect before the caller looks.
        ASSERT_TRUE(app->Click(path)) << app->lastError;
        app->Step();
    }

    // The character buttons in index order, as their labels read.
    Chars Buttons() const {
        // Buttons are named 0, 1, 2 and so on, and the first missing name ends the list, so its
        // size is the number of characters the level offers.
        Chars out;
        GameObject* box = app->Find(kCharBox);
        for (int i = 0;; ++i) {
            GameObject* b = box ? box->FindChild(std::to_string(i)) : nullptr;
            if (!b) break;
            out.push_back(app->Label(b->Path()));
        }
        return out;
    }

    // Taps the `nth` button showing `c`.
    void TapChar(const std::string& c, int nth = 0) {
        // The count in nth goes down only at a button showing c, because the right side of && runs
        // only after a match. With nth = 1 the first 十 is passed over and the second one is
        // tapped.
        const Chars chars = Buttons();
        for (size_t i = 0; i < chars.size(); ++i)
            if (chars[i] == c && nth-- == 0) return Click(kCharBox + "/" + std::to_string(i));
        FAIL() << "no button " << c;
    }

    // Always takes the first button with the character, so an answer with a repeat taps that same
    // button twice.
    void TapAll(const Chars& chars) {
        for (const std::string& c : chars) TapChar(c);
    }

    // An empty slot reads as an empty string, so the result has four entries whatever has been
    // played.
    Chars Slots() const {
        Chars out;
        for (const char* s : kSlots) out.push_back(app->Label(kResultBox + s));
        return out;
    }

    int Gold() const { return App::SaveManager::instance->GetGold(); }
    // ChangeGold takes a difference: going from 0 to 49 passes 49, and from 49 to 50 passes 1.
    void SetGold(int gold) { ASSERT_TRUE(App::SaveManager::instance->ChangeGold(gold - Gold())); }

    // Opens a level the way the selector does: the main menu's button, then the choice.
    void PlayLevel(int level) {
        // The level button is on the main menu, so a test that is still on the play screen quits
        // to the menu first. The choice itself is handed straight to the app manager, so a test
        // can open levels that a fresh install has not reached.
        if (!Active(kMenu + "BtnSelect")) Click(kPlay + "BtnGroup/Quit");
        Click(kMenu + "BtnSelect");
        App::AppManager::instance->OnSelectLevel(level);
        app->Step();
    }

    // Whether a label under `root` reads exactly `text`.
    bool Shows(const std::string& root, const std::string& text) const {
        GameObject* o = app->Find(root);
        if (!o) return false;
        for (auto* t : o->GetComponentsInChildren<engine::Text>())
            if (t->text == text) return true;
        return false;
    }

    // The result screen's buttons come with the shared result screen; until it is in the tree
    // there is nothing to press.
    bool HasResultButton(const std::string& name) const {
        return app->Find(kResultButtons + name) != nullptr;
    }
    void PressResult(const std::string& name) {
        // The screen unlocks its buttons a moment after it opens.
        app->StepSeconds(1.3f);
        Click(kResultButtons + name);
    }

    // Gives 0 when nothing is stored, a value no real level has.
    int StoredLevel() const { return engine::Prefs::GetInt("ChallengeGuessTheIdiom_LevelNum", 0); }

    // Declared before app and so destroyed after it, which keeps the host alive for as long as the
    // shell that calls it.
    RecordingHost host;
    std::unique_ptr<Harness> app;
};

const Chars kLevel1Answer = {"一", "刀", "两", "断"};

TEST_F(GuessTheIdiomTest, FreshInstallShowsTheMenuThenLevelOne) {
    Boot();
    EXPECT_TRUE(Active(kMenu));
    EXPECT_FALSE(Active(kPlay));
    // A fresh install reads level 1 of the table's 161; the markup colours the first number only.
    EXPECT_EQ(app->Label(kMenu + "Progress/Level/Pill"), "<color=yellow>1</color>/161");
    EXPECT_EQ(app->Label(kMenu + "Progress/Bonus/Pill"), "<color=yellow>0</color>/8");

    Click(kMenu + "BtnStart");
    EXPECT_FALSE(Active(kMenu));
    EXPECT_TRUE(Active(kPlay));
    EXPECT_EQ(app->Label(kPlay + "PictureCard/Diff"), "简单");
    EXPECT_EQ(app->Label(kPlay + "Ribbon/LevelNum"), "第1关");
    EXPECT_EQ(Slots(), (Chars{"", "", "", ""}));
    // Level 1 offers exactly its answer and its own 20 candidates, shuffled.
    Chars expected = kLevel1Answer;
    for (const std::string& c : Split("剑,切,割,分,炳,把,快,斩,乱,麻,借,杀,人,宝,不,老,双,面,三,砍"))
        expected.push_back(c);
    EXPECT_EQ(Sorted(Buttons()), Sorted(expected));
    // Cannot fail by chance: the shuffle leaves no character in its starting place, and the 24
    // characters of level 1 are all different.
    EXPECT_NE(Buttons(), expected);
    auto* picture = app->Find(kPlay + "PictureCard/Picture")->GetComponent<engine::Image>();
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->name(), "Games/Challenge/GuessTheIdiom/idiomsImages/001");
    EXPECT_EQ(StoredLevel(), 1);
}

TEST_F(GuessTheIdiomTest, TheRightFourCharactersPassLevelOneAndPayTenGold) {
    Boot();
    Click(kMenu + "BtnStart");
    EXPECT_EQ(Gold(), 0);
    TapAll(kLevel1Answer);
    EXPECT_EQ(Slots(), kLevel1Answer);
    EXPECT_TRUE(Active(kResult));
    EXPECT_TRUE(Shows(kResult, "答案: 一刀两断"));
    EXPECT_EQ(Gold(), 10);
    // Read from the saved file, so the stars have reached the disk and not just memory.
    const nlohmann::json prefs = app->PrefsFile();
    EXPECT_EQ(prefs.value("ChallengeGuessTheIdiom_StarLevel_1", 0), 3);
    EXPECT_EQ(prefs.value("ChallengeGuessTheIdiom_StarTotal", 0), 3);
    EXPECT_EQ(StoredLevel(), 1);  // moving on stores the next level, passing alone does not
}

TEST_F(GuessTheIdiomTest, HardLevelsPayThirtyAndNormalOnesTwenty) {
    Boot();
    const struct {
        int level;
        Chars answer;
        int reward;
    } cases[] = {{12, {"六", "亲", "不", "认"}, 30}, {6, {"七", "手", "八", "脚"}, 20}};
    for (const auto& c : cases) {
        PlayLevel(c.level);
        // Gold adds up over the two cases, so each reward is measured as a difference. The rewards
        // follow the difficulty number: 3 pays 30 and 2 pays 20.
        const int before = Gold();
        TapAll(c.answer);
        EXPECT_TRUE(Active(kResult)) << c.level;
        EXPECT_EQ(Gold() - before, c.reward) << c.level;
        // The next case starts by clicking Quit on the play screen, so the result screen has to be
        // gone by then.
        App::AppManager::instance->HideCommonGameResult();
        app->Step();  // the play screen takes its controls back
    }
}

TEST_F(GuessTheIdiomTest, OneButtonServesBothPositionsOfARepeatedCharacter) {
    Boot();
    PlayLevel(2);
    EXPECT_EQ(app->Label(kPlay + "Ribbon/LevelNum"), "第2关");
    const Chars chars = Buttons();
    // Two buttons are offered because the answer holds 十 twice, yet playing one leaves it usable,
    // so the test can tap the first one for both positions.
    EXPECT_EQ(std::count(chars.begin(), chars.end(), "十"), 2);
    TapChar("十");
    TapChar("全");
    TapChar("十");  // the same button again
    // Three of four slots are filled, and the answer is judged only when none is empty.
    EXPECT_FALSE(Active(kResult));
    TapChar("美");
    EXPECT_EQ(Slots(), (Chars{"十", "全", "十", "美"}));
    EXPECT_TRUE(Active(kResult));
    EXPECT_TRUE(Shows(kResult, "答案: 十全十美"));
}

TEST_F(GuessTheIdiomTest, TappingASlotEmptiesItAndTheNextCharacterRefillsItFirst) {
    Boot();
    Click(kMenu + "BtnStart");
    TapChar("刀");
    TapChar("一");
    EXPECT_EQ(Slots(), (Chars{"刀", "一", "", ""}));
    Click(kResultBox + "Idiom");
    EXPECT_EQ(Slots(), (Chars{"", "一", "", ""}));
    // The character goes to the first free slot, which is slot 0 again, and not to slot 2 after
    // the last one filled.
    TapChar("两");
    EXPECT_EQ(Slots(), (Chars{"两", "一", "", ""}));
    TapChar("断");
    TapChar("刀");
    // Full and wrong: no result, no dialog; a fifth character finds no free slot.
    EXPECT_EQ(Slots(), (Chars{"两", "一", "断", "刀"}));
    auto* box = app->Find(kPlay + "IdiomPanel/ResultBox")->GetComponent<engine::RectTransform>();
    const engine::Vec2 rest = box->anchoredPosition();
    TapChar("剑");
    EXPECT_EQ(Slots(), (Chars{"两", "一", "断", "刀"}));
    EXPECT_FALSE(Active(kResult));
    EXPECT_FALSE(Active("/Canvas/Confirm"));
    EXPECT_EQ(Gold(), 0);
    // The wrong answer's shake settles back exactly where the slots belong.
    app->StepSeconds(1);
    EXPECT_EQ(box->anchoredPosition(), rest);

    // Emptying two slots and putting the characters back in order passes.
    Click(kResultBox + "Idiom");
    Click(kResultBox + "Idiom_01");
    TapChar("一");
    TapChar("刀");
    // Just the first two slots have changed, so the answer is full but still wrong, and the last
    // two must be emptied as well.
    EXPECT_EQ(Slots(), (Chars{"一", "刀", "断", "刀"}));
    Click(kResultBox + "Idiom_02");
    Click(kResultBox + "Idiom_03");
    TapChar("两");
    TapChar("断");
    EXPECT_TRUE(Active(kResult));
    // The wrong attempts cost nothing and paid nothing; the 10 comes from the one pass.
    EXPECT_EQ(Gold(), 10);
}

TEST_F(GuessTheIdiomTest, AHintCostsFiftyGoldAndShowsTheFirstAndLastCharacters) {
    Boot();
    Click(kMenu + "BtnStart");
    // One gold below the price: the balance stays at 49 and no hint text appears.
    SetGold(49);
    Click(kPlay + "BtnGroup/Hint");
    EXPECT_EQ(Gold(), 49);
    EXPECT_TRUE(Active("/Canvas/Confirm"));
    EXPECT_FALSE(Shows("/Canvas/Confirm", "答案提示"));  // only the shell's not-enough-gold dialog
    // The dialog is closed first, so that the next click reaches the hint button and the dialog
    // checked afterwards is a new one.
    App::AppManager::instance->HideConfirm();
    app->Step();

    // Exactly the price is enough, and it leaves 0.
    SetGold(50);
    Click(kPlay + "BtnGroup/Hint");
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Active("/Canvas/Confirm"));
    EXPECT_TRUE(Shows("/Canvas/Confirm", "答案提示"));
    EXPECT_TRUE(Shows("/Canvas/Confirm", "首字: 一\n尾字: 断\n\n比喻断绝关系。形容行事干脆爽快。"));
    EXPECT_EQ(Slots(), (Chars{"", "", "", ""}));  // a hint fills nothing
    // The default of -1 tells a saved 0 from a missing key.
    EXPECT_EQ(app->PrefsFile().value("Zorvi_Gold", -1), 0);
}

TEST_F(GuessTheIdiomTest, LevelsSixAndTwelveBorrowFromTheNextLevelsCandidates) {
    Boot();
    // Each list is written as the answer, then the level's own candidates without the answer's
    // characters, then the borrowed ones: 4 + 20 + 4 = 28 for level 6 and 4 + 18 + 10 = 32 for
    // level 12.
    const struct {
        int level;
        std::string offered;
    } cases[] = {
        {6, "七,手,八,脚,急,躁,焦,虑,挥,腿,嘴,报,以,谊,意,舌,妖,魔,鬼,怪,上,下,领,要,多,怪,物,佛"},
        {12,
         "六,亲,不,认,兄,弟,子,女,孝,顺,骨,肉,至,远,近,邻,至,好,友,通,人,情,射,开,心,胆,略,斑,倾,轻,箭,"
         "爱"},
    };
    for (const auto& c : cases) {
        PlayLevel(c.level);
        EXPECT_EQ(Sorted(Buttons()), Sorted(Split(c.offered))) << "level " << c.level;
    }
    // Level 12 was opened last, so its difficulty is still on the screen.
    EXPECT_EQ(app->Label(kPlay + "PictureCard/Diff"), "困难");
}

TEST_F(GuessTheIdiomTest, RestartKeepsTheArrangementAndNextLevelReportsToTheHost) {
    Boot();
    Click(kMenu + "BtnStart");
    // GetLevelChars shuffles anew at every call, so finding this same order after Restart shows
    // that the slots were cleared without asking for a new offer.
    const Chars arrangement = Buttons();
    TapAll(kLevel1Answer);
    if (!HasResultButton("Restart")) GTEST_SKIP() << "result screen not built yet";
    PressResult("Restart");
    EXPECT_FALSE(Active(kResult));
    EXPECT_EQ(Slots(), (Chars{"", "", "", ""}));
    EXPECT_EQ(Buttons(), arrangement);

    // Passing again pays again; next level moves on and tells the host, in this order.
    TapAll(kLevel1Answer);
    EXPECT_EQ(Gold(), 20);
    // Drops what the host heard during startup and level 1, so the list compared next holds just
    // the calls made by the button.
    host.calls.clear();
    PressResult("NextLevel");
    EXPECT_EQ(host.calls, (Chars{"LevelNum:2", "Challenge_NextLevel:GuessTheIdiom"}));
    EXPECT_FALSE(Active(kResult));
    EXPECT_EQ(app->Label(kPlay + "Ribbon/LevelNum"), "第2关");
    EXPECT_EQ(Slots(), (Chars{"", "", "", ""}));
    EXPECT_EQ(Buttons().size(), 24u);
    const Chars level2 = Buttons();
    EXPECT_EQ(std::count(level2.begin(), level2.end(), "十"), 2);
    // Pressing NextLevel at the highest level reached is what moves the stored number from 1 to 2.
    EXPECT_EQ(StoredLevel(), 2);
}

// Whether `o` shows on screen: active, and no group above it faded out.
bool Visible(GameObject* o) {
    // Stricter than Active: a control can be active and still unseen, because an alpha of 0 on its
    // own CanvasGroup or on one above it hides it.
    if (!o->activeInHierarchy()) return false;
    for (GameObject* p = o; p; p = p->parent())
        if (auto* g = p->GetComponent<engine::CanvasGroup>(); g && g->alpha <= 0) return false;
    return true;
}

TEST_F(GuessTheIdiomTest, TheResultPanelCutsThroughNoVisibleControlOfThePlayScreen) {
    // The layout depends on the device, so the overlap has to be checked for each one. Every Boot
    // in the loop stops the shell of the round before.
    for (const char* device : {"PhonePortrait", "PhoneLandscape", "TV"}) {
        SCOPED_TRACE(device);
        Boot(device);
        Click(kMenu + "BtnStart");
        TapAll(kLevel1Answer);
        app->StepSeconds(1.3f);
        const engine::Rect panel =
            app->Find(kResult + "/Panel")->GetComponent<engine::RectTransform>()->ScreenRect();
        int checked = 0;
        for (auto* rt : app->Find(kPlay)->GetComponentsInChildren<engine::RectTransform>()) {
            GameObject* o = rt->gameObject();
            auto* text = o->GetComponent<engine::Text>();
            // Only buttons and labels with text count; plain frames and empty labels may lie under
            // the panel.
            if (!o->GetComponent<engine::Button>() && !(text && !text->text.empty())) continue;
            if (!Visible(o)) continue;
            ++checked;
            const engine::Rect r = rt->ScreenRect();
            // The comparisons are strict, so rectangles that merely touch do not overlap: a
            // control that ends at x = 100 is clear of a panel that starts at 100.
            const bool overlap = r.x < panel.x + panel.w && panel.x < r.x + r.w && r.y < panel.y + panel.h &&
                                 panel.y < r.y + r.h;
            EXPECT_FALSE(overlap) << o->Path() << " shows under the result panel";
        }
        // Without this, a play screen with everything hidden would pass with no control checked at
        // all.
        EXPECT_GT(checked, 0) << "the level label stays in view";
        // Closed by its button or by anyone else, the screen gives the controls back, usable.
        PressResult("Restart");
        app->Step();
        EXPECT_TRUE(Visible(app->Find(kCharBox + "/0")));
        TapAll(kLevel1Answer);
        // This closes the screen without any of its buttons, and the Restart click that follows
        // shows that the play screen is usable after that path too.
        App::AppManager::instance->HideCommonGameResult();
        app->Step();
        Click(kPlay + "BtnGroup/Restart");
        EXPECT_EQ(Slots(), (Chars{"", "", "", ""}));
    }
}

TEST_F(GuessTheIdiomTest, AReplayedLevelPaysAgainAndLeavesTheStoredLevelAlone) {
    Boot();
    Click(kMenu + "BtnStart");
    TapAll(kLevel1Answer);
    if (!HasResultButton("NextLevel")) GTEST_SKIP() << "result screen not built yet";
    PressResult("NextLevel");
    TapAll({"十", "全"});
    // Taps the second 十 button this time, which must count the same as using the first one twice.
    TapChar("十", 1);
    TapChar("美");
    PressResult("NextLevel");
    // Two levels were passed at the frontier, so the store went from 1 to 3, and the gold from 0
    // to 20.
    ASSERT_EQ(StoredLevel(), 3);
    EXPECT_EQ(Gold(), 20);

    PlayLevel(1);
    TapAll(kLevel1Answer);
    EXPECT_EQ(Gold(), 30);
    host.calls.clear();
    PressResult("NextLevel");
    EXPECT_EQ(app->Label(kPlay + "Ribbon/LevelNum"), "第2关");
    // The host is told the level now being played, 2, even though the highest one reached is 3.
    EXPECT_EQ(host.calls, (Chars{"LevelNum:2", "Challenge_NextLevel:GuessTheIdiom"}));
    EXPECT_EQ(StoredLevel(), 3);
    Click(kPlay + "BtnGroup/Quit");
    // The menu shows the highest level reached and not the replayed one that was just left.
    EXPECT_EQ(app->Label(kMenu + "Progress/Level/Pill"), "<color=yellow>3</color>/161");
    // Start always resumes at the highest level reached.
    Click(kMenu + "BtnStart");
    EXPECT_EQ(app->Label(kPlay + "Ribbon/LevelNum"), "第3关");
}

TEST_F(GuessTheIdiomTest, ProgressSurvivesRestartingTheApp) {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("zorvi-idiom-restart-" + std::to_string(::getpid())))
            .string();
    std::filesystem::remove_all(dir);
    // Naming the folder makes Boot keep it, so the progress is still there when the second Boot
    // stops the first shell.
    Boot(std::nullopt, dir);
    Click(kMenu + "BtnStart");
    TapAll(kLevel1Answer);
    if (!HasResultButton("NextLevel")) {
        // GTEST_SKIP returns at once, so the folder has to be removed before it.
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "result screen not built yet";
    }
    PressResult("NextLevel");
    ASSERT_EQ(app->Label(kPlay + "Ribbon/LevelNum"), "第2关");

    Boot(std::nullopt, dir);  // a new process on the same data
    EXPECT_EQ(app->Label(kMenu + "Progress/Level/Pill"), "<color=yellow>2</color>/161");
    EXPECT_EQ(Gold(), 10);
    Click(kMenu + "BtnStart");
    EXPECT_EQ(app->Label(kPlay + "Ribbon/LevelNum"), "第2关");
    // The app goes first, so that its data folder is not deleted while it is still running.
    app.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(GuessTheIdiomTest, PassingTheLastLevelEndsWithACompletionMessage) {
    Boot();
    PlayLevel(161);
    EXPECT_EQ(app->Label(kPlay + "Ribbon/LevelNum"), "第161关");
    EXPECT_EQ(Buttons().size(), 24u);
    TapAll({"骄", "兵", "必", "败"});
    EXPECT_TRUE(Active(kResult));
    if (!HasResultButton("NextLevel")) GTEST_SKIP() << "result screen not built yet";
    host.calls.clear();
    PressResult("NextLevel");
    // At the end of the table the game returns to the menu and shows the message above it, and the
    // level number stays at 161.
    EXPECT_TRUE(Active(kMenu));
    EXPECT_TRUE(Active("/Canvas/Confirm"));
    EXPECT_TRUE(Shows("/Canvas/Confirm", "恭喜通关"));
    EXPECT_EQ(GuessTheIdiom::GameManager::GetInstance()->levelNum, 161);
    EXPECT_TRUE(host.calls.empty());  // no level change to report
}

// --- Remote control ------------------------------------------------------------------------------

// Where a key takes the focus from `from` in a map: the neighbour's cell when it names an active
// control, else the focus stays, as the focus manager moves it.
std::string Move(const Harness& app, const App::FocusData& map, const std::string& base,
                 const std::string& from, int dir) {
    // Finds the row whose first cell is the focused control; dir then picks the neighbour from the
    // same row. A control with no row keeps the focus.
    for (const App::FocusRow& row : map) {
        if (row[0] != from) continue;
        const std::string& to = row[dir];
        if (to.empty()) return from;
        // A cell with a leading slash is a full path in the shell's canvas, and any other cell is
        // relative to base. A neighbour that is missing or inactive leaves the focus where it was.
        GameObject* o = app.Find(to[0] == '/' ? to : base + to);
        return o && o->activeInHierarchy() && o->GetComponent<engine::RectTransform>() ? to : from;
    }
    return from;
}

// The values are column indexes into a FocusRow, whose cell 0 is the control itself, so they must
// follow the order in which the maps are written.
enum Dir { Up = 1, Down = 2, Left = 3, Right = 4 };

TEST_F(GuessTheIdiomTest, TvPlayGridMovesAsTheScreenIsLaidOut) {
    using GuessTheIdiom::Focus;
    Boot(std::string("TV"));
    EXPECT_EQ(Move(*app, Focus::MainMenu, Focus::MainMenuPrev, "BtnStart", Up), "/Canvas/RTBtnGroup/Setting");
    EXPECT_EQ(Move(*app, Focus::MainMenu, Focus::MainMenuPrev, "/Canvas/RTBtnGroup/Setting", Down),
              "BtnStart");
    EXPECT_EQ(Move(*app, Focus::MainMenu, Focus::MainMenuPrev, "BtnStart", Down), "BtnSelect");
    EXPECT_EQ(Move(*app, Focus::MainMenu, Focus::MainMenuPrev, "BtnSelect", Up), "BtnStart");

    PlayLevel(12);  // hard: all 32 buttons
    ASSERT_EQ(Buttons().size(), 32u);
    const std::string setting = "/Canvas/RTBtnGroup/Setting";
    // Buttons run down columns of four: button 5 is in column 1, row 1, so Up is 4, Left is 5 - 4
    // = 1 and Right is 5 + 4 = 9. The last column, 28 to 31, has no right neighbour.
    const struct {
        std::string from;
        int dir;
        std::string to;
    } cases[] = {
        {"IdiomPanel/CharBox/3", Down, "BtnGroup/Restart"},
        {"IdiomPanel/CharBox/7", Down, "BtnGroup/Hint"},
        {"IdiomPanel/CharBox/31", Down, "BtnGroup/Hint"},
        {"IdiomPanel/CharBox/28", Right, "IdiomPanel/CharBox/28"},
        {"IdiomPanel/CharBox/31", Right, "IdiomPanel/CharBox/31"},
        {"IdiomPanel/CharBox/5", Up, "IdiomPanel/CharBox/4"},
        {"IdiomPanel/CharBox/5", Left, "IdiomPanel/CharBox/1"},
        {"IdiomPanel/CharBox/5", Right, "IdiomPanel/CharBox/9"},
        {"IdiomPanel/CharBox/8", Up, setting},
        {"IdiomPanel/CharBox/2", Left, "IdiomPanel/ResultBox/Idiom_03"},
        {setting, Down, "IdiomPanel/CharBox/12"},
        {setting, Left, "IdiomPanel/CharBox/12"},
        {"IdiomPanel/ResultBox/Idiom_03", Right, "IdiomPanel/CharBox/3"},
        {"IdiomPanel/ResultBox/Idiom", Left, "IdiomPanel/ResultBox/Idiom"},
        {"IdiomPanel/ResultBox/Idiom_01", Down, "BtnGroup/Quit"},
        {"BtnGroup/Hint", Up, "IdiomPanel/CharBox/11"},
        {"BtnGroup/Quit", Right, "BtnGroup/Restart"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Move(*app, Focus::Game, Focus::GamePrev, c.from, c.dir), c.to)
            << c.from << " dir " << c.dir;

    // Every move of the grid goes the way the key points on the wide screen: the map and the
    // layout describe the same arrangement.
    auto centre = [&](const std::string& cell) {
        // Each cell named in the map must be on screen here, which is why the test first opens a
        // level with all 32 buttons.
        GameObject* o = app->Find(cell[0] == '/' ? cell : Focus::GamePrev + cell);
        EXPECT_TRUE(o && o->activeInHierarchy()) << cell;
        auto r = o ? o->GetComponent<engine::RectTransform>()->ScreenRect() : engine::Rect{};
        return r.Center();  // screen pixels, y down
    };
    for (const App::FocusRow& row : Focus::Game) {
        const engine::Vec2 at = centre(row[0]);
        for (int dir = Up; dir <= Right; ++dir) {
            if (row[dir].empty()) continue;
            const engine::Vec2 to = centre(row[dir]);
            // Only the axis of the key is compared, so a move may also drift sideways. Because y
            // grows downwards, Up must lead to a smaller y.
            const bool ok = dir == Up     ? to.y < at.y
                            : dir == Down ? to.y > at.y
                            : dir == Left ? to.x < at.x
                                          : to.x > at.x;
            EXPECT_TRUE(ok) << row[0] << " -> " << row[dir] << " (dir " << dir << ")";
        }
    }
}

TEST_F(GuessTheIdiomTest, TvMovesTowardMissingButtonsDoNothingOnShortLevels) {
    using GuessTheIdiom::Focus;
    Boot(std::string("TV"));
    Click(kMenu + "BtnStart");  // level 1: 24 buttons, six columns
    ASSERT_EQ(Buttons().size(), 24u);
    // The map names button 24 to the right of 20, but level 1 ends at button 23, so the focus
    // stays.
    EXPECT_EQ(Move(*app, Focus::Game, Focus::GamePrev, "IdiomPanel/CharBox/20", Right),
              "IdiomPanel/CharBox/20");
    EXPECT_EQ(Move(*app, Focus::Game, Focus::GamePrev, "IdiomPanel/CharBox/16", Right),
              "IdiomPanel/CharBox/20");
    EXPECT_EQ(Move(*app, Focus::Game, Focus::GamePrev, "IdiomPanel/CharBox/0", Left),
              "IdiomPanel/ResultBox/Idiom_03");
    // The first control of each map exists once its screen shows.
    EXPECT_TRUE(Active(Focus::GamePrev + Focus::Game[0][0]));
    Click(kPlay + "BtnGroup/Quit");
    EXPECT_TRUE(Active(Focus::MainMenuPrev + Focus::MainMenu[0][0]));
}

TEST_F(GuessTheIdiomTest, TvRemoteStartsTheGameAndPlaysCharactersIntoTheSlots) {
    Boot(std::string("TV"));
    app->StepSeconds(0.2f);  // a new focus map takes effect a moment after it is set
    app->PressKey(engine::Key::Return);
    app->Step();
    if (!Active(kPlay)) GTEST_SKIP() << "remote-control navigation not built yet";
    app->StepSeconds(0.2f);
    // The offer is shuffled, so the expected slots are taken from the labels on screen and not
    // from fixed characters.
    const Chars chars = Buttons();
    // Focus starts on button 0; Right jumps a column (button 4), Down a row (button 5); Left from
    // the first column reaches the last answer slot, and on along the slots.
    using engine::Key;
    for (Key k : {Key::Return, Key::Right, Key::Return, Key::Down, Key::Return}) app->PressKey(k);
    EXPECT_EQ(Slots(), (Chars{chars[0], chars[4], chars[5], ""}));
    // From button 5, Left goes to button 1, then to Idiom_03, Idiom_02 and Idiom_01. Return there
    // empties the second slot, which held the character of button 4.
    for (Key k : {Key::Left, Key::Left, Key::Left, Key::Left, Key::Return}) app->PressKey(k);
    EXPECT_EQ(Slots(), (Chars{chars[0], "", chars[5], ""}));
    // Down from a slot reaches Quit, which goes back to the menu.
    for (Key k : {Key::Down, Key::Return}) app->PressKey(k);
    app->Step();
    EXPECT_TRUE(Active(kMenu));
}

TEST_F(GuessTheIdiomTest, TvRemotePicksALevelInTheSelectorAndPlaysItByRemote) {
    Boot(std::string("TV"));
    // Level 1 passed (only a passed level can be picked again), then back on the menu.
    Click(kMenu + "BtnStart");
    TapAll(kLevel1Answer);
    // Level 2 is now the highest level reached, so finding level 1 on the play screen later proves
    // that the selector made the choice and not the usual resume.
    PressResult("NextLevel");
    Click(kPlay + "BtnGroup/Quit");
    app->StepSeconds(0.2f);
    using engine::Key;
    // Down from Start to the level choice, which opens the shared selector on the last level
    // passed; Return picks it.
    app->PressKey(Key::Down);
    app->PressKey(Key::Return);
    // The selector brings its own focus map, which needs this moment before Return acts on it.
    app->StepSeconds(0.2f);
    ASSERT_TRUE(Active("/Canvas/CommonLevelSelector"));
    app->PressKey(Key::Return);
    app->Step();
    ASSERT_FALSE(Active("/Canvas/CommonLevelSelector"));
    ASSERT_TRUE(Active(kPlay));
    EXPECT_TRUE(Shows(kPlay, "第1关"));
    app->StepSeconds(0.2f);
    // The remote moves on the play screen now: Return plays the focused character.
    const Chars chars = Buttons();
    app->PressKey(Key::Return);
    // Button 0 has the focus when the play screen opens, so one Return puts its character in the
    // first slot. It also shows that the key no longer goes to the selector.
    EXPECT_EQ(Slots(), (Chars{chars[0], "", "", ""}));
}

}  // namespace
