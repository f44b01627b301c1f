// The dashboard through the real app in dashboard mode: the list, opening a game and coming back
// with nothing of it left, tiles without a module, languages, and the TV remote.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/audio_manager.h"
#include "app/dashboard_item.h"
#include "app/dashboard_manager.h"
#include "app/dashboard_notice.h"
#include "app/games_data.h"
#include "app/native_handler.h"
#include "app/shell_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "games/modules.h"
#include "i18n/language_manager.h"
#include "tv/tv_focus_manager.h"

using namespace engine;

namespace {

// Tile paths in the tests are relative to this list, as in Row2/SteelBall. Rows are numbered
// through both sections: Row1 belongs to the challenge section and Row2 to Row11 to the mini one.
const std::string kList = "/Canvas/Dashboard/Scroll/Content/List";
const std::string kHome = "/Canvas/RTBtnGroup/Dashboard";

// Keeps each host call as "type:param", so a call with an empty parameter ends in the colon.
struct RecordingHost : App::Host {
    std::vector<std::string> calls;
    std::string HostCall(const std::string& type, const std::string& param) override {
        calls.push_back(type + ":" + param);
        return "";
    }
};

// Boots the real shell for each test and reads it through the object tree. A test may boot several
// times if it stops the shell in between. The lookups are done afresh on each call, so no pointer
// is carried over from one shell to the next.
class DashboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Games::RegisterModules();
        App::NativeHandler::SetHost(&host);
    }
    void TearDown() override {
        // The shell stops first, while the host is still attached, so a call made during the
        // shutdown finds a live object.
        App::testing::StopShell(app);
        App::NativeHandler::SetHost(nullptr);
    }
    // Past the launcher (and, on a TV, past the focus map's wait).
    void Boot(App::testing::BootOptions options = {}) {
        app = App::testing::BootShell(options);
        app->StepSeconds(1.2f);
    }
    GameObject* List() const { return app->Find(kList); }
    GameObject* Dashboard() const { return app->Find("/Canvas/Dashboard"); }
    App::DashboardManager* Manager() const { return Dashboard()->GetComponent<App::DashboardManager>(); }
    App::DashboardNotice* Notice() const {
        return Dashboard()->FindChild("Notice")->GetComponent<App::DashboardNotice>();
    }
    ScrollRect* Scroll() const { return app->Find("/Canvas/Dashboard/Scroll")->GetComponent<ScrollRect>(); }
    // Error lines that mention CallNative are left out, so the tests count only the errors of the
    // dashboard and its games.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const std::string& line : app->logLines())
            if (line.rfind("[error]", 0) == 0 && line.find("CallNative") == std::string::npos)
                out.push_back(line);
        return out;
    }
    // The list's children: a title by its key, a row as the names of its tiles.
    std::vector<std::vector<std::string>> Elements() const {
        std::vector<std::vector<std::string>> out;
        GameObject* list = List();
        for (int i = 0; i < list->childCount(); ++i) {
            GameObject* e = list->GetChild(i);
            out.emplace_back();
            // Only rows carry a DashboardItemGroup; a child without one is taken for a title and
            // recorded under its own name.
            if (!e->GetComponent<App::DashboardItemGroup>()) {
                out.back().push_back("title " + e->name());
                continue;
            }
            for (int j = 0; j < e->childCount(); ++j) out.back().push_back(e->GetChild(j)->name());
        }
        return out;
    }
    std::string TileLabel(const std::string& tile) const { return app->Label(kList + "/" + tile + "/Label"); }
    bool MusicPlaying() const { return App::AudioManager::instance->mMusicPlayer->isPlaying(); }

    RecordingHost host;
    std::unique_ptr<engine::testing::Harness> app;
};

// The catalog as the dashboard lays it out: its title, then its games two a row.
std::vector<std::vector<std::string>> Section(const std::string& title,
                                              const std::vector<Zorvi::Game>& games) {
    // Starts with the title and one open row, and opens another only when a further game finds the
    // row full. Three games give the title, a row of two and a row of one; an even number leaves
    // no empty row at the end.
    std::vector<std::vector<std::string>> out{{"title " + title}, {}};
    for (const Zorvi::Game& g : games) {
        if (out.back().size() == 2) out.emplace_back();
        out.back().push_back(g.GetName());
    }
    return out;
}

// The 13 elements are two titles, one row for the single challenge game and ten rows for the 19
// mini games, the last of which holds only WeighingScale.
TEST_F(DashboardTest, ShippedCatalogGivesTwoTitlesThenOnePlusTenRowsAndTheStackedHeight) {
    Boot();
    auto expected = Section("ChallengeTitle", Zorvi::GamesData::ChallengeGames());
    auto mini = Section("MiniTitle", Zorvi::GamesData::MiniGames());
    expected.insert(expected.end(), mini.begin(), mini.end());
    ASSERT_EQ(Elements(), expected);
    ASSERT_EQ(expected.size(), 13u);
    EXPECT_EQ(expected[1].size(), 1u);
    EXPECT_EQ(expected.back(), (std::vector<std::string>{"WeighingScale"}));

    float sum = 0;
    for (int i = 0; i < List()->childCount(); ++i)
        sum += List()->GetChild(i)->GetComponent<RectTransform>()->height();
    // Thirteen elements have twelve gaps of 50 between them, so 50 * 13 - 50 = 600 is added to the
    // heights.
    EXPECT_FLOAT_EQ(List()->GetComponent<RectTransform>()->height(), sum + 50 * 13 - 50);

    EXPECT_EQ(app->Label(kList + "/ChallengeTitle"), "Challenge Game");
    EXPECT_EQ(app->Label(kList + "/MiniTitle"), "Antistress&Relaxation");
    EXPECT_EQ(TileLabel("Row2/SteelBall"), "Steel Ball");
    EXPECT_EQ(TileLabel("Row11/WeighingScale"), "WeighingScale");  // no text row: its key
    auto* item = app->Find(kList + "/Row6/Pool")->GetComponent<App::DashboardItem>();
    ASSERT_NE(item->mIcon->sprite, nullptr);
    EXPECT_EQ(item->mIcon->sprite->name(), "Icons/MiniPool");

    // Coming back to the dashboard does not render it a second time.
    App::AppManager::instance->JumpToDashboard();
    // The steps give a second build, if one were started, time to show up in the child count.
    app->Step(2);
    EXPECT_EQ(List()->childCount(), 13);
}

TEST_F(DashboardTest, EachSectionIsBuiltOnlyWhenTheBuildShowsIt) {
    // The counts split the full 13: the mini title with ten rows is 11, the challenge title with
    // one row is 2. With nothing shown, the height formula of the test above would come to 50 * 0
    // - 50 = -50, hence the check for a height of at least zero.
    struct Case {
        bool challenge, mini;
        std::vector<std::string> titles;
        size_t elements;
    } cases[] = {{false, true, {"title MiniTitle"}, 11},
                 {true, false, {"title ChallengeTitle"}, 2},
                 {false, false, {}, 0}};
    for (const Case& c : cases) {
        Boot({.dashboardSections = std::make_pair(c.challenge, c.mini)});
        std::vector<std::string> titles;
        for (const auto& e : Elements())
            if (e.size() == 1 && e[0].rfind("title ", 0) == 0) titles.push_back(e[0]);
        EXPECT_EQ(titles, c.titles) << c.challenge << c.mini;
        EXPECT_EQ(Elements().size(), c.elements) << c.challenge << c.mini;
        // An empty dashboard has no height rather than a negative one.
        EXPECT_GE(List()->GetComponent<RectTransform>()->height(), 0) << c.challenge << c.mini;
        EXPECT_TRUE(Errors().empty()) << Errors().front();
        // Each case needs a shell of its own, so this one goes before the next Boot. After the
        // last case TearDown calls StopShell again, which therefore has to accept an app already
        // stopped.
        App::testing::StopShell(app);
    }
}

TEST_F(DashboardTest, EveryCatalogGameHasAnIconIncludingTheOptionalChallenges) {
    Boot();
    std::vector<Zorvi::Game> games = Zorvi::GamesData::ChallengeGames();
    // The two iterators come from separate calls, which works because MiniGames() returns a
    // reference to one list. Were it to return by value, they would belong to different vectors.
    games.insert(games.end(), Zorvi::GamesData::MiniGames().begin(), Zorvi::GamesData::MiniGames().end());
    // The optional challenges are added by hand so that their icons are checked whether or not the
    // catalog lists them.
    games.emplace_back("Challenge", "UnblockPuzzleEscape", true);
    games.emplace_back("Challenge", "VorlenMowing", true);
    for (const Zorvi::Game& g : games) {
        auto sprite = Resources::Load<Sprite>(App::DashboardItem::IconPath(g));
        ASSERT_NE(sprite, nullptr) << g.GetName();
        EXPECT_GT(sprite->width(), 0) << g.GetName();
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(DashboardTest, ATileOpensItsGameAndHomeLeavesNothingOfItBehind) {
    Boot();
    EXPECT_FALSE(app->Find(kHome)->activeSelf());  // nothing to go back from yet
    // The baseline is taken after the boot and before any game, so what the dashboard itself holds
    // is not counted against a game.
    const size_t sprites = Sprite::LiveCount(), clips = AudioClip::LiveCount();
    struct Case {
        std::string tile;
        bool musicDuringGame;  // toys stop the music, Challenge games keep it
    } cases[] = {{"Row2/SteelBall", false}, {"Row1/GuessTheIdiom", true}, {"Row2/SteelBall", false}};
    // SteelBall comes round again after another game, which shows that a game can be reopened once
    // its pictures and sounds have been released.
    for (const Case& c : cases) {
        ASSERT_TRUE(app->Click(kList + "/" + c.tile)) << app->lastError;
        app->Step(3);
        ASSERT_NE(app->Find("/GameContainer/Game(Clone)"), nullptr) << c.tile;
        // The count of one shows that the game before it has gone from the container, not merely
        // been hidden.
        EXPECT_EQ(app->Find("GameContainer")->childCount(), 1) << c.tile;
        EXPECT_FALSE(Dashboard()->activeSelf()) << c.tile;
        EXPECT_EQ(MusicPlaying(), c.musicDuringGame) << c.tile;
        // The game must have loaded pictures of its own. Without this check, the equal counts
        // after going home would prove nothing.
        EXPECT_GT(Sprite::LiveCount(), sprites) << c.tile;

        ASSERT_TRUE(app->Click(kHome)) << app->lastError;
        app->Step(3);
        EXPECT_EQ(app->Find("GameContainer")->childCount(), 0) << c.tile;
        EXPECT_TRUE(Dashboard()->activeSelf()) << c.tile;
        EXPECT_FALSE(app->Find(kHome)->activeSelf()) << c.tile;
        EXPECT_TRUE(MusicPlaying()) << c.tile;
        // Looking at the last call also shows that nothing else was sent to the host after the
        // dashboard was announced.
        EXPECT_EQ(host.calls.back(), "ShowDashboard:") << c.tile;
        // Every picture and sound the game took is given back.
        EXPECT_EQ(Sprite::LiveCount(), sprites) << c.tile;
        EXPECT_EQ(AudioClip::LiveCount(), clips) << c.tile;
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(DashboardTest, AGameWithoutAModuleKeepsTheDashboardWithOneErrorAndANotice) {
    Boot();
    // A snapshot of the stored preferences, compared after the failed opening to show that it
    // saved nothing, such as a last played game.
    const std::string prefs = app->PrefsFile().dump();
    // Position 0 is the bottom end of the list. It is set once and serves the second click below
    // as well.
    Scroll()->SetVerticalNormalizedPosition(0);  // the last row
    app->Step();
    ASSERT_TRUE(app->Click(kList + "/Row11/WeighingScale")) << app->lastError;
    app->Step();
    // Exactly one error, so the missing template is reported once and not again by each layer the
    // request passes through.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Games/Mini/WeighingScale/Prefab/Game"), std::string::npos) << Errors()[0];
    EXPECT_TRUE(Dashboard()->activeSelf());
    EXPECT_EQ(app->Find("GameContainer")->childCount(), 0);
    EXPECT_TRUE(MusicPlaying());
    ASSERT_TRUE(Notice()->showing());
    EXPECT_EQ(app->Label("/Canvas/Dashboard/Notice/Text"), "Coming soon");
    EXPECT_TRUE(app->Find(kList + "/Row11/WeighingScale")->activeInHierarchy());
    // By now the notice must have taken itself down; nothing in the test closes it.
    app->StepSeconds(2.5f);
    EXPECT_FALSE(Notice()->showing());
    EXPECT_EQ(app->PrefsFile().dump(), prefs);  // nothing stored changed

    // The same tile is clicked again in the other language. The notice has to take its text when
    // it is shown, and the second failure adds one error to the first, which makes two.
    Zorvi::LanguageManager::instance->SetRegion("CN");
    ASSERT_TRUE(app->Click(kList + "/Row11/WeighingScale")) << app->lastError;
    app->Step();
    EXPECT_EQ(app->Label("/Canvas/Dashboard/Notice/Text"), "敬请期待");
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(DashboardTest, AnEntryGameWithoutAModuleOpensOnTheDashboardWithTheNotice) {
    Boot({.entry = "Mini/WeighingScale"});
    // Falling back from a missing entry game logs the same single error as clicking its tile does.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Games/Mini/WeighingScale/Prefab/Game"), std::string::npos) << Errors()[0];
    EXPECT_TRUE(Dashboard()->activeSelf());
    EXPECT_TRUE(Notice()->showing());  // its time runs once the dashboard is on screen
    EXPECT_EQ(app->Find("GameContainer")->childCount(), 0);

    // The dashboard it fell back to works as the dashboard mode's: a game opens from it, and
    // both Home and Back come back to it.
    for (bool byBack : {false, true}) {
        // Going round twice also shows that the dashboard left by the first return can open a game
        // again.
        ASSERT_TRUE(app->Click(kList + "/Row2/SteelBall")) << app->lastError;
        app->Step(3);
        ASSERT_EQ(app->Find("GameContainer")->childCount(), 1) << byBack;
        ASSERT_NE(app->Find(kHome), nullptr);
        EXPECT_TRUE(app->Find(kHome)->activeSelf()) << byBack;
        if (byBack)
            app->PressKey(Key::Escape);
        else
            ASSERT_TRUE(app->Click(kHome)) << app->lastError;
        app->Step(3);
        EXPECT_EQ(app->Find("GameContainer")->childCount(), 0) << byBack;
        EXPECT_TRUE(Dashboard()->activeSelf()) << byBack;
    }
}

// The labels are read straight after SetRegion with no step between, so the change must reach them
// at once. WeighingScale has no text in either language and keeps showing its key.
TEST_F(DashboardTest, ARegionChangeRelabelsTitlesAndTiles) {
    Boot();
    Zorvi::LanguageManager::instance->SetRegion("CN");
    EXPECT_EQ(app->Label(kList + "/ChallengeTitle"), "挑战游戏");
    EXPECT_EQ(app->Label(kList + "/MiniTitle"), "减压&放松");
    EXPECT_EQ(TileLabel("Row2/SteelBall"), "铁球");
    EXPECT_EQ(TileLabel("Row11/WeighingScale"), "WeighingScale");
    // Switching back shows that the tiles still look up their key and did not replace it with the
    // translated text.
    Zorvi::LanguageManager::instance->SetRegion("US");
    EXPECT_EQ(TileLabel("Row2/SteelBall"), "Steel Ball");
}

// Drives the dashboard by keys alone and follows the focus by name. A tile's focus name is its
// path below the list, the same form the other tests use to click it.
class DashboardTvTest : public DashboardTest {
  protected:
    App::Focus* FocusNow() const { return App::TVFocusManager::instance->GetFocus(); }
    // With no focus at all this returns a word that matches no tile, so a failed check prints
    // something readable instead of reading through a null pointer.
    std::string Focused() const { return FocusNow() ? FocusNow()->mCurr : "(none)"; }
    void Press(Key k, int times = 1) {
        for (int i = 0; i < times; ++i) app->PressKey(k);
    }
    // Whether the tile lies wholly inside the scroll view on screen.
    bool InView(const std::string& tile) const {
        Rect t = app->Find(kList + "/" + tile)->GetComponent<RectTransform>()->ScreenRect();
        Rect v = app->Find("/Canvas/Dashboard/Scroll")->GetComponent<RectTransform>()->ScreenRect();
        // Only the vertical extent is compared, as the list scrolls up and down. Half a pixel of
        // slack on both sides absorbs rounding in the layout.
        return t.y >= v.y - 0.5f && t.y + t.h <= v.y + v.h + 0.5f;
    }
};

// On the wide screen two rows of two share a line: Row1 alone, then Row2 with Row3, and so on to
// Row10 with Row11. That makes six lines, so five presses of Down go from the first to the last.
TEST_F(DashboardTvTest, ArrowsReachTheLastTileAndTheSettingsAndTheListFollows) {
    Boot({.device = "TV"});
    EXPECT_EQ(Focused(), "Row1/GuessTheIdiom");
    // Four tiles a line on the wide screen: the last line is Xylophone, Firework, WeighingScale.
    Press(Key::Down, 5);
    EXPECT_EQ(Focused(), "Row10/Xylophone");
    Press(Key::Right, 3);  // the third press finds no tile to the right
    EXPECT_EQ(Focused(), "Row11/WeighingScale");
    // Focus moves at once but the list scrolls over time, so the view is checked only after it has
    // had time to arrive.
    app->StepSeconds(0.8f);
    EXPECT_TRUE(InView("Row11/WeighingScale"));
    EXPECT_FALSE(InView("Row1/GuessTheIdiom"));
    EXPECT_TRUE(app->Find("/Canvas/TVFocus")->activeSelf());

    Press(Key::Return);
    EXPECT_TRUE(Notice()->showing());
    // A game that fails to open must leave the focus on its tile, or the remote would have nowhere
    // to go on from.
    EXPECT_EQ(Focused(), "Row11/WeighingScale");

    Press(Key::Up);  // the column is kept where the line above has it
    // WeighingScale is third on its line. The third tile of the line above is the first of Row9,
    // after the two of Row8.
    EXPECT_EQ(Focused(), "Row9/Pea");
    // Four lines up from Row9 is the first line, whose only tile takes the focus whatever column
    // it came from.
    Press(Key::Up, 4);
    EXPECT_EQ(Focused(), "Row1/GuessTheIdiom");
    app->StepSeconds(0.8f);
    EXPECT_TRUE(InView("Row1/GuessTheIdiom"));
    // Above the first line there are no more tiles, so Up leaves the list for the settings button.
    Press(Key::Up);
    EXPECT_EQ(Focused(), App::DashboardManager::kSettingPath);
    Press(Key::Return);
    EXPECT_TRUE(app->Find("/Canvas/Setting")->activeSelf());
}

TEST_F(DashboardTvTest, TheRemoteOpensAGameAndHomeOrBackComesBackToItsTile) {
    Boot({.device = "TV"});
    Press(Key::Down);
    Press(Key::Right);
    EXPECT_EQ(Focused(), "Row2/BambooWindChimes");
    // Goes back to SteelBall, so the focus checked after the game is neither the first tile nor
    // the last one reached by moving right.
    Press(Key::Left);
    Press(Key::Return);  // SteelBall
    app->StepSeconds(0.3f);
    ASSERT_NE(app->Find("/GameContainer/Game(Clone)"), nullptr);
    EXPECT_EQ(Focused(), "Dashboard");  // the way back, in a toy without a map of its own
    Press(Key::Return);
    app->StepSeconds(0.3f);
    EXPECT_EQ(app->Find("GameContainer")->childCount(), 0);
    EXPECT_TRUE(Dashboard()->activeSelf());
    // The focus returns to the tile the game was opened from, not to the start of the list.
    EXPECT_EQ(Focused(), "Row2/SteelBall");

    // A game with a focus map of its own: the back key is the way home.
    Press(Key::Up);
    Press(Key::Return);
    app->StepSeconds(0.3f);
    ASSERT_NE(app->Find("/GameContainer/Game(Clone)"), nullptr);
    // The focus lies inside the game here, so Return would press one of the game's own controls.
    // That is why this half of the test leaves with Escape.
    EXPECT_NE(Focused(), "Dashboard");
    Press(Key::Escape);
    app->Step(2);
    EXPECT_EQ(app->Find("GameContainer")->childCount(), 0);
    EXPECT_TRUE(Dashboard()->activeSelf());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
