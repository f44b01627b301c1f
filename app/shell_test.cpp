// The shell driven through the real app: launcher, gold, entry game loading, music.
#include "app/shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/app_manager.h"
#include "app/audio_manager.h"
#include "app/games_data.h"
#include "app/native_handler.h"
#include "app/save_manager.h"
#include "app/shell_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "i18n/language_manager.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Boots the whole shell for each case and checks it from outside, through object paths, label
// texts, the saved preferences and the calls made to the host. RecordingHost keeps those calls in
// order as "type:param", so a call without a parameter ends in a colon. The fixture installs the
// host before a test boots anything, and each test picks its own entry and device. Time moves only
// when a test steps the harness, which is why frame counts and delays can be checked exactly.
struct RecordingHost : App::Host {
    std::vector<std::string> calls;
    std::string HostCall(const std::string& type, const std::string& param) override {
        calls.push_back(type + ":" + param);
        return "";
    }
};

// The entry "*" brings up the dashboard in these tests, while a "Group/Game" name asks for that
// game. With no device given, the choice is left to BootShell.
std::unique_ptr<Harness> Boot(std::string entry, std::optional<std::string> device = std::nullopt) {
    return App::testing::BootShell({.entry = entry, .device = device});
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override { App::NativeHandler::SetHost(&host); }
    void TearDown() override {
        // The shell stops while the host is still installed, so a call made during shutdown still
        // finds a live object.
        App::testing::StopShell(app);
        App::NativeHandler::SetHost(nullptr);
    }
    RecordingHost host;
    std::unique_ptr<Harness> app;
};

TEST_F(ShellTest, LauncherBarFillsByFivePerFrameAndLeavesInThe52ndFrame) {
    app = Boot(std::string("*"));
    auto* am = App::AppManager::instance;
    EXPECT_EQ(am, nullptr);  // published by its start step
    app->Step();             // frame 1: start steps run, then the first Update
    am = App::AppManager::instance;
    ASSERT_NE(am, nullptr);
    // The bar is built 40 wide and gains 5 in this first Update, so after frame n it stands at 40
    // + 5n.
    EXPECT_FLOAT_EQ(am->mProgressCurr, 45);
    auto* bar = app->Find("/Canvas/Launcher_V/ProgressTrack/ProgressBar")->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(bar->rect().w, 45);
    app->Step(50);  // frame 51
    // 40 + 5 * 51 = 295, one step short of the full 300, so the launcher must still be showing.
    EXPECT_FLOAT_EQ(am->mProgressCurr, 295);
    EXPECT_TRUE(app->Find("/Canvas/Launcher_V")->activeSelf());
    app->Step();  // frame 52: full, and the launcher leaves in the same frame
    EXPECT_FLOAT_EQ(am->mProgressCurr, 300);
    EXPECT_FALSE(app->Find("/Canvas/Launcher_V")->activeSelf());
    EXPECT_TRUE(app->Find("/Canvas/GoldGroup")->activeSelf());
    EXPECT_TRUE(app->Find("/Canvas/RTBtnGroup/Setting")->activeInHierarchy());
    EXPECT_TRUE(app->Find("/Canvas/Dashboard")->activeSelf());
    // Compares the whole list, so a repeated start call or any additional one fails too.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"GameAppStart:"}));
}

TEST_F(ShellTest, TheLauncherTaglineIsInTheStoredLanguage) {
    // The process id keeps test processes running at the same time out of each other's data.
    const std::string dir = ::testing::TempDir() + "/tagline_" + std::to_string(::getpid());
    // The directory has to outlive this first shell, because the second boot reads the region from
    // it.
    app = App::testing::BootShell({.dataDir = dir, .keepDataDir = true});
    app->Step();
    EXPECT_EQ(app->Label("/Canvas/Launcher_V/Tagline"), "Games · Puzzles · Relax");
    Zorvi::LanguageManager::instance->SetRegion("CN");  // stored for the next start
    App::testing::StopShell(app);
    app = App::testing::BootShell({.dataDir = dir});
    app->Step();
    EXPECT_EQ(app->Label("/Canvas/Launcher_V/Tagline"), "游戏 · 益智 · 放松");
}

TEST_F(ShellTest, LandscapeAndTvBuildsUseTheWideLauncherAndReference) {
    for (const char* device : {"PhoneLandscape", "TV"}) {
        app = Boot(std::string("*"), std::string(device));
        app->Step();
        auto* canvas = app->Find("/Canvas")->GetComponent<Canvas>();
        EXPECT_EQ(canvas->referenceResolution, (Vec2{1334, 750})) << device;
        EXPECT_TRUE(app->Find("/Canvas/Launcher_H")->activeSelf()) << device;
        EXPECT_FALSE(app->Find("/Canvas/Launcher_V")->activeSelf()) << device;
        // The wide launcher's bar must advance as well, reaching the same 45 after one frame.
        EXPECT_FLOAT_EQ(app->Find("/Canvas/Launcher_H/ProgressTrack/ProgressBar")
                            ->GetComponent<RectTransform>()
                            ->rect()
                            .w,
                        45);
        // Each pass needs its own shell, so this one is stopped before app is assigned again;
        // TearDown stops only the last.
        App::testing::StopShell(app);
    }
    app = Boot(std::string("*"), std::string("PhonePortrait"));
    app->Step();
    EXPECT_EQ(app->Find("/Canvas")->GetComponent<Canvas>()->referenceResolution, (Vec2{750, 1334}));
}

TEST_F(ShellTest, GoldChangesShowTheirAmountAndAShortageOpensTheDialog) {
    app = Boot(std::string("*"));
    app->StepSeconds(1);
    auto* am = App::AppManager::instance;
    auto* save = App::SaveManager::instance;
    // ChangeGold takes a difference, so the wanted balance minus the current one gives exactly 80
    // whatever was there before. A balance of 100, for example, is changed by -20.
    ASSERT_TRUE(save->ChangeGold(80 - save->GetGold()));
    EXPECT_TRUE(am->ChangeGold(-50));
    // 80 - 50 = 30, the balance the rest of the test builds on.
    EXPECT_EQ(app->Label("/Canvas/GoldGroup"), "30");
    EXPECT_EQ(app->Label("/Canvas/GoldAnima"), "-50");
    EXPECT_TRUE(app->Find("/Canvas/GoldAnima")->activeSelf());
    app->StepSeconds(1.0f);
    EXPECT_TRUE(am->ChangeGold(0));  // a second change inside 2 s shows at once
    EXPECT_EQ(app->Label("/Canvas/GoldAnima"), "0");
    // 1.0 + 1.05 = 2.05 s after the first change, but only 1.05 s after the second. The text is
    // gone already, so the second change did not extend the time.
    app->StepSeconds(1.05f);  // the first hiding fires: the later text goes too
    EXPECT_FALSE(app->Find("/Canvas/GoldAnima")->activeSelf());

    // 30 does not cover 50, so the change is refused as a whole: the balance stays and the dialog
    // names both amounts.
    EXPECT_FALSE(am->ChangeGold(-50));
    EXPECT_EQ(save->GetGold(), 30);
    EXPECT_TRUE(app->Find("/Canvas/Confirm")->activeSelf());
    EXPECT_EQ(app->Label("/Canvas/Confirm/Panel/Title"), "Not Enough Gold");
    EXPECT_EQ(app->Label("/Canvas/Confirm/Panel/Desc"), "Current: 30, Need: 50");
    ASSERT_TRUE(app->Click("/Canvas/Confirm/Panel/Close")) << app->lastError;
    EXPECT_FALSE(app->Find("/Canvas/Confirm")->activeSelf());
    // Read from the preferences file rather than the manager, which shows that the balance was
    // really written.
    EXPECT_EQ(app->PrefsFile()["Zorvi_Gold"], 30);
}

TEST_F(ShellTest, UnknownEntryGameLogsAndShowsTheDashboard) {
    app = Boot(std::string("Challenge/NoSuchGame"));
    app->StepSeconds(1);
    EXPECT_TRUE(app->Logged("NoSuchGame"));
    EXPECT_TRUE(app->Find("/Canvas/Dashboard")->activeSelf());
    // The failed load must not leave a half-made game object behind in the container.
    EXPECT_EQ(app->Find("GameContainer")->childCount(), 0);
}

TEST_F(ShellTest, MiniEntryStopsTheMusicAndTheDashboardRestartsItOnlyWhenSwitchedOn) {
    // Registered before booting, because the entry game is created from this template during
    // start-up.
    Resources::RegisterTemplate("Games/Mini/Pool/Prefab/Game",
                                [](GameObject* root) { root->AddChild("Table"); });
    app = Boot(std::string("Mini/Pool"));
    app->StepSeconds(1);
    auto* music = App::AudioManager::instance->mMusicPlayer;
    // The instance takes the last part of the template's path as its name, with "(Clone)" added.
    EXPECT_EQ(app->Find("GameContainer")->GetChild(0)->name(), "Game(Clone)");
    EXPECT_FALSE(music->isPlaying());
    App::AppManager::instance->JumpToDashboard();
    app->Step(2);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(app->Find("GameContainer")->childCount(), 0);
    EXPECT_EQ(host.calls.back(), "ShowDashboard:");

    // Changes only the stored setting; the steps below show that returning to the dashboard
    // respects it.
    App::SaveManager::instance->SetMusic(false);
    // Index 9 needs at least ten entries in the list of mini games.
    App::AppManager::JumpToGame(Zorvi::GamesData::MiniGames()[9]);
    EXPECT_FALSE(music->isPlaying());
    App::AppManager::instance->JumpToDashboard();
    app->Step(2);
    // The same return to the dashboard started the music earlier, so the stored switch is what
    // makes the difference.
    EXPECT_FALSE(music->isPlaying());
}

}  // namespace
