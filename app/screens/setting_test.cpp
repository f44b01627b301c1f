// The settings screen in the running shell: switches, stored values, music, policy links, version.
#include "app/setting.h"

#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "app/audio_manager.h"
#include "app/games_data.h"
#include "app/save_manager.h"
#include "app/shell.h"
#include "app/shell_test_support.h"
#include "app/switch_btn.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "engine/resources/resources.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "i18n/language_manager.h"
#include "tv/tv_focus_manager.h"

using namespace engine;
using engine::testing::Harness;
using engine::testing::HarnessOptions;

namespace {

std::unique_ptr<Harness> Boot(const std::string& type, const std::string& name, const std::string& device) {
    auto app = App::testing::BootShell({.entry = type == "*" ? type : type + "/" + name, .device = device});
    app->StepSeconds(1.2f);  // past the launcher
    return app;
}

const char* kPanel = "/Canvas/Setting/Panel/";

class SettingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A stand-in module for each kind, so the music rules of Challenge and Mini games apply.
        Resources::RegisterTemplate("Games/Mini/Pool/Prefab/Game",
                                    [](GameObject* root) { root->AddChild("Table"); });
        Resources::RegisterTemplate("Games/Challenge/GuessTheIdiom/Prefab/Game",
                                    [](GameObject* root) { root->AddChild("Board"); });
    }
    void TearDown() override { App::testing::StopShell(app); }
    void Open() {
        ASSERT_TRUE(app->Click("/Canvas/RTBtnGroup/Setting")) << app->lastError;
        app->StepSeconds(0.3f);  // the knobs have slid to their places
    }
    float KnobX(const std::string& row) {
        return app->Find(kPanel + row + "/SwitchBtn/Knob")
            ->GetComponent<RectTransform>()
            ->anchoredPosition()
            .x;
    }
    std::unique_ptr<Harness> app;
};

TEST_F(SettingTest, SwitchesAreStoredAndMoveTheMusicAtOnceInAnyGame) {
    // In a Challenge game the music plays; switching it off stops it there and then.
    app = Boot("Challenge", "GuessTheIdiom", "PhonePortrait");
    auto* music = App::AudioManager::instance->mMusicPlayer;
    ASSERT_TRUE(music->isPlaying());
    Open();
    EXPECT_GT(KnobX("Music"), 0);  // on: the knob sits at the right end
    ASSERT_TRUE(app->Click(std::string(kPanel) + "Music/SwitchBtn")) << app->lastError;
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(app->PrefsFile()["Zorvi_Music"], 0);
    app->StepSeconds(0.3f);
    EXPECT_LT(KnobX("Music"), 0);

    ASSERT_TRUE(app->Click(std::string(kPanel) + "Sound/SwitchBtn"));
    EXPECT_EQ(app->PrefsFile()["Zorvi_Sound"], 0);
    EXPECT_FALSE(App::SaveManager::instance->GetSound());
    EXPECT_FALSE(music->isPlaying());  // the sound switch leaves the music alone
    app.reset();
    App::ShutdownShell();

    // A Mini game stops the music when it loads; switching it on starts it there. The switches
    // open showing what is stored when the screen is first shown.
    app = Boot("Mini", "Pool", "PhonePortrait");
    music = App::AudioManager::instance->mMusicPlayer;
    EXPECT_FALSE(music->isPlaying());
    App::SaveManager::instance->SetMusic(false);
    App::SaveManager::instance->SetSound(false);
    Open();
    EXPECT_LT(KnobX("Music"), 0);
    EXPECT_LT(KnobX("Sound"), 0);
    ASSERT_TRUE(app->Click(std::string(kPanel) + "Music/SwitchBtn"));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(app->PrefsFile()["Zorvi_Music"], 1);
    ASSERT_TRUE(app->Click(std::string(kPanel) + "Sound/SwitchBtn"));
    EXPECT_EQ(app->PrefsFile()["Zorvi_Sound"], 1);
}

TEST_F(SettingTest, SwitchAnimatesAndReportsOnlyClicks) {
    app = Boot("*", "", "PhonePortrait");
    Open();
    auto* sw = app->Find(std::string(kPanel) + "Sound/SwitchBtn")->GetComponent<App::SwitchBtn>();
    auto* anim = sw->GetComponent<Animation>();
    std::vector<bool> told;
    sw->SetCallback([&](bool on) { told.push_back(on); });
    sw->SetValue(false);  // from code: animates, tells no one
    EXPECT_EQ(anim->currentClipName(), "SwitchBtnOff");
    sw->SwitchValue();
    EXPECT_EQ(anim->currentClipName(), "SwitchBtnOn");
    sw->SwitchValue();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    sw->SetCallback(nullptr);  // without a callback it still toggles
    sw->SwitchValue();
    EXPECT_TRUE(sw->mOn);
}

TEST_F(SettingTest, PolicyPagesFollowTheBuildAndTheRegion) {
    struct Case {
        bool gameType;
        const char* region;
        const char* privacy;
        const char* agreement;
    } cases[] = {
        {true, "CN", "/policy/privacy_zhs.html", "/policy/agreement_zhs.html"},
        {true, "FR", "/policy/privacy_en.html", "/policy/agreement_zhs.html"},
        {true, "US", "/policy/privacy_en.html", "/policy/agreement_zhs.html"},
        {false, "CN", "/policy/privacy_app.html", "/policy/agreement_app.html"},
        {false, "US", "/policy/privacy_app.html", "/policy/agreement_app.html"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(App::Setting::PrivacyPolicyPath(c.gameType, c.region), c.privacy) << c.gameType << c.region;
        EXPECT_EQ(App::Setting::UserAgreementPath(c.gameType), c.agreement) << c.gameType;
    }

    // The shipped "APP" build opens the app pages on the configured site.
    app = Boot("*", "", "PhonePortrait");
    Open();
    ASSERT_TRUE(app->Click(std::string(kPanel) + "PrivacyPolice")) << app->lastError;
    EXPECT_TRUE(app->Logged("OpenURL " + Zorvi::GamesData::PolicySite() + "/policy/privacy_app.html"));
    ASSERT_TRUE(app->Click(std::string(kPanel) + "UserAgreement")) << app->lastError;
    EXPECT_TRUE(app->Logged("OpenURL " + Zorvi::GamesData::PolicySite() + "/policy/agreement_app.html"));
}

TEST_F(SettingTest, TvBuildHasNoAgreementAndShowsPrivacyInTheApp) {
    app = Boot("*", "", "TV");
    Open();
    EXPECT_FALSE(app->Find(std::string(kPanel) + "UserAgreement")->activeSelf());
    App::AppManager::instance->mSetting->GetComponent<App::Setting>()->OpenPrivacyPolicy();
    EXPECT_FALSE(app->Logged("OpenURL"));
    // The in-app page belongs to the TV screens: it is shown, or its absence is reported.
    GameObject* page = app->Find("/Canvas/TVPrivacy");
    EXPECT_TRUE(page ? page->activeSelf() : app->Logged("TVPrivacy"));
}

TEST_F(SettingTest, VersionLineAndCloseBalanceTheFocusMap) {
    app = Boot("*", "", "TV");  // where focus maps are kept
    auto* focus = App::TVFocusManager::instance;
    size_t depth = focus->stack().size();
    Open();
    EXPECT_EQ(app->Label(std::string(kPanel) + "Version"), "v" + engine::System::VersionName() + "@1.0.2");
    auto stack = focus->stack();
    ASSERT_EQ(stack.size(), depth + 1);
    EXPECT_EQ(stack.back().basePath, "/Canvas/Setting/Panel/");
    // Every control the focus map names exists where it says.
    for (const auto& row : stack.back().data) EXPECT_NE(app->Find(kPanel + row[0]), nullptr) << row[0];
    ASSERT_TRUE(app->Click(std::string(kPanel) + "Close"));
    EXPECT_FALSE(app->Find("/Canvas/Setting")->activeSelf());
    EXPECT_EQ(focus->stack().size(), depth);
}

TEST_F(SettingTest, RowsAreNamedInTheCurrentLanguageAndALockedLanguageRowIsGreyed) {
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        app = App::testing::BootShell({.device = "PhonePortrait", .lockLanguage = locked});
        app->StepSeconds(1.2f);
        Open();
        for (auto [region, music, language] :
             {std::tuple{"CN", "音乐", "语言"}, std::tuple{"US", "Music", "Language"},
              std::tuple{"FR", "Musique", "Langue"}}) {
            Zorvi::LanguageManager::instance->SetRegion(region);
            EXPECT_EQ(app->Label(kPanel + std::string("Music/Name")), music) << region;
            EXPECT_EQ(app->Label(kPanel + std::string("Language/Name")), language) << region;
        }
        EXPECT_EQ(app->Find(kPanel + std::string("Language"))->GetComponent<Button>()->interactable(),
                  !locked);
        App::testing::StopShell(app);
    }
}

// Each row's name is whole, in every language, and ends before the row's switch or flag: the
// landscape rows are narrower, and the unlocked language row also carries an arrow.
TEST_F(SettingTest, RowNamesFitBesideTheirControlsInEveryLanguage) {
    for (const char* device : {"PhonePortrait", "PhoneLandscape", "TV"})
        for (bool locked : {true, false}) {
            SCOPED_TRACE(std::string(device) + (locked ? " locked" : " unlocked"));
            app = App::testing::BootShell({.device = device, .lockLanguage = locked});
            app->StepSeconds(1.2f);
            App::AppManager::instance->ShowSetting();
            app->StepSeconds(0.3f);
            for (const char* region : {"CN", "US", "FR", "JP", "KR"}) {
                Zorvi::LanguageManager::instance->SetRegion(region);
                app->Step();
                for (auto [row, control] : {std::pair{"Music", "SwitchBtn"}, std::pair{"Sound", "SwitchBtn"},
                                            std::pair{"Language", "Flag"}}) {
                    auto* name = app->Find(kPanel + std::string(row) + "/Name")->GetComponent<Text>();
                    const Rect r = name->rectTransform()->ScreenRect();
                    const Rect c = app->Find(kPanel + std::string(row) + "/" + control)
                                       ->GetComponent<RectTransform>()
                                       ->ScreenRect();
                    EXPECT_LE(name->preferredWidth(), name->rectTransform()->rect().w + 0.5f)
                        << region << " " << row << " is cut";
                    EXPECT_LT(r.x + r.w, c.x) << region << " " << row << " runs under its control";
                }
            }
            App::testing::StopShell(app);
        }
}

}  // namespace
