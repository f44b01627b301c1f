// Localized labels and pictures and the language screen, in the running shell.
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "app/games_data.h"
#include "app/setting.h"
#include "app/shell.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/testing/harness.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "i18n/i18n_image.h"
#include "i18n/i18n_text.h"
#include "i18n/language_manager.h"
#include "i18n/language_screen.h"

using namespace engine;
using namespace engine::ui;
using engine::testing::Harness;
using engine::testing::HarnessOptions;
using Zorvi::i18n_Image;
using Zorvi::i18n_Text;
using Zorvi::LanguageManager;

namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app = App::testing::BootShell({});
        app->StepSeconds(1.2f);
        lang = LanguageManager::instance;
        lang->SetRegion("US");
    }
    void TearDown() override { App::testing::StopShell(app); }
    // A label on the shell's canvas, as a screen would design it.
    i18n_Text* AddLabel(const std::string& name, const std::string& key, float maxWidth, int fontSize = 40) {
        GameObject* o = Node(app->Find("/Canvas"), name, kCenter, {0, 0}, {600, 80});
        AddText(o, "designed", fontSize)->wrap = false;
        auto* t = o->AddComponent<i18n_Text>();
        t->mKey = key;
        t->mMaxWidth = maxWidth;
        return t;
    }
    i18n_Image* AddPicture(const std::string& name) {
        GameObject* o = Node(app->Find("/Canvas"), name, kCenter, {0, 0}, {10, 10});
        AddImage(o, "");
        auto* p = o->AddComponent<i18n_Image>();
        p->mEnglish = "Shell/Flags/UK";
        p->mChinese = "Shell/Flags/CN";
        return p;
    }
    std::unique_ptr<Harness> app;
    LanguageManager* lang = nullptr;
};

TEST(FitFontSizeTest, ShrinksByTheOverflowRoundingUp) {
    struct Case {
        float needed, maxWidth;
        int fontSize, expected;
    } cases[] = {
        {300, 200, 40, 27},  // 26.67 rounds up
        {400, 200, 40, 20},  // exact: not bumped to 21
        {200, 200, 40, 40},  // just fits
        {120, 200, 40, 40},  // fits with room: the designed size, never larger
        {1000, 10, 40, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(i18n_Text::FitFontSize(c.needed, c.maxWidth, c.fontSize), c.expected) << c.needed;
}

TEST_F(LocalizationTest, LongTextShrinksOnTheNextFrameAndShortTextGrowsBack) {
    i18n_Text* label = AddLabel("Fit", "FindLetterAndGetBonus", 200);
    auto* text = label->GetComponent<Text>();
    // What the text needs at the designed size, measured on a twin label.
    auto widthAt40 = [&] {
        Text probe;
        probe.text = text->text;
        probe.fontSize = 40;
        return probe.preferredWidth();
    };
    app->Step();  // starts, draws the text and fits it in the same frame
    EXPECT_EQ(label->mFontSize, 40);
    EXPECT_EQ(text->text, "Find The Letter To Get The Reward");
    float wide = widthAt40();
    ASSERT_GT(wide, 200);
    EXPECT_EQ(text->fontSize, i18n_Text::FitFontSize(wide, 200, 40));
    EXPECT_LE(text->preferredWidth(), 200 * 1.03f);  // fits, give or take the font's hinting

    label->SetKey("Hint");
    EXPECT_LT(text->fontSize, 40);  // the fit waits for the next frame
    app->Step();
    EXPECT_EQ(text->fontSize, 40);

    // A text that would fit at the reduced size but not at the designed one keeps a fitting size.
    label->SetKey("FindLetterAndGetBonus");
    app->Step();
    int reduced = text->fontSize;
    lang->SetRegion("KR");  // "편지 찾기 및 보너스 받기": shorter, still too wide at 40
    app->Step();
    float kr = widthAt40();
    ASSERT_GT(kr, 200);
    EXPECT_EQ(text->fontSize, i18n_Text::FitFontSize(kr, 200, 40));
    EXPECT_NE(text->fontSize, reduced);

    // Without a width there is no fitting at all.
    i18n_Text* free = AddLabel("Free", "FindLetterAndGetBonus", 0);
    app->Step(2);
    EXPECT_EQ(free->GetComponent<Text>()->fontSize, 40);
}

TEST_F(LocalizationTest, RegionChangeRedrawsEverythingBeforeItReturns) {
    i18n_Text* title = AddLabel("Title", "Setting", 0);
    i18n_Text* level = AddLabel("Level", "Level{0}", 0);
    i18n_Image* picture = AddPicture("Picture");
    app->Step();
    EXPECT_EQ(level->GetComponent<Text>()->text, "Level ");  // unset parameters read as nothing
    level->SetParams("7", "", "");
    EXPECT_EQ(level->GetComponent<Text>()->text, "Level 7");
    EXPECT_EQ(picture->GetComponent<Image>()->sprite->name(), "Shell/Flags/UK");

    // A listener registered after them sees them already redrawn.
    std::string seenByLater;
    int later = 0;
    lang->AddListener(
        &later, [&] { seenByLater = title->GetComponent<Text>()->text; }, false);
    lang->SetRegion("CN");
    EXPECT_EQ(title->GetComponent<Text>()->text, "设置");
    EXPECT_EQ(seenByLater, "设置");
    EXPECT_EQ(level->GetComponent<Text>()->text, "第7关");
    auto* image = picture->GetComponent<Image>();
    EXPECT_EQ(image->sprite->name(), "Shell/Flags/CN");
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().w, image->sprite->width());  // native size
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().h, image->sprite->height());

    lang->SetRegion("JP");
    EXPECT_EQ(title->GetComponent<Text>()->face, FontFace::JP);  // 設定 in its Japanese form
    EXPECT_EQ(image->sprite->name(), "Shell/Flags/UK");
    lang->SetRegion("RU");  // no texts of its own: the US ones
    EXPECT_EQ(title->GetComponent<Text>()->text, "Setting");
    lang->RemoveListener(&later);

    // Destroyed labels leave the listener list.
    size_t listeners = lang->ListenerCount();
    Destroy(title->gameObject());
    Destroy(picture->gameObject());
    app->Step();
    EXPECT_EQ(lang->ListenerCount(), listeners - 2);
}

TEST_F(LocalizationTest, LabelStartedWithoutTheManagerKeepsItsDesignedText) {
    LanguageManager::instance = nullptr;
    i18n_Text* label = AddLabel("Early", "Setting", 0);
    app->Step();
    LanguageManager::instance = lang;
    lang->SetRegion("FR");
    EXPECT_EQ(label->GetComponent<Text>()->text, "designed");
}

TEST_F(LocalizationTest, LanguageScreenSwitchesTheRegionAndCloses) {
    ASSERT_TRUE(app->Click("/Canvas/RTBtnGroup/Setting"));
    app->Step();
    // The shipped build fixes the language: the row does nothing.
    ASSERT_TRUE(Zorvi::GamesData::LockLanguage());
    ASSERT_TRUE(app->Click("/Canvas/Setting/Panel/Language")) << app->lastError;
    GameObject* screen = app->Find("/Canvas/Setting/Language");
    EXPECT_FALSE(screen->activeSelf());

    // An unlocked build opens it; every region with texts has a button.
    screen->SetActive(true);
    app->Step();
    for (const std::string& code : Zorvi::Language::RegionCodes())
        EXPECT_NE(app->Find("/Canvas/Setting/Language/Panel/" + code), nullptr) << code;
    EXPECT_TRUE(app->Find("/Canvas/Setting/Language/Panel/US/Selected")->activeSelf());
    bool openWhileTold = false;
    int probe = 0;
    lang->AddListener(
        &probe, [&] { openWhileTold = screen->activeSelf(); }, false);
    ASSERT_TRUE(app->Click("/Canvas/Setting/Language/Panel/CN")) << app->lastError;
    EXPECT_EQ(lang->GetRegion(), "CN");
    EXPECT_TRUE(openWhileTold);  // closed only after everyone heard of the change
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(app->PrefsFile()["Zorvi_LanguageRegion_Select"], "CN");
    EXPECT_EQ(app->Label("/Canvas/Setting/Panel/Title"), "设置");
    EXPECT_EQ(app->Label("/Canvas/Setting/Panel/PrivacyPolice"), "隐私政策");
    auto* setting = App::AppManager::instance->mSetting->GetComponent<App::Setting>();
    EXPECT_EQ(setting->mRegion->sprite->name(), "Shell/Flags/CN");

    // Closing changes nothing.
    screen->SetActive(true);
    app->Step();
    EXPECT_TRUE(app->Find("/Canvas/Setting/Language/Panel/CN/Selected")->activeSelf());
    ASSERT_TRUE(app->Click("/Canvas/Setting/Language/Panel/Close")) << app->lastError;
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(lang->GetRegion(), "CN");

    // Left open when the settings close, it does not come back with them.
    screen->SetActive(true);
    App::AppManager::instance->HideSetting();
    App::AppManager::instance->ShowSetting();
    EXPECT_FALSE(screen->activeSelf());
    lang->RemoveListener(&probe);
}

}  // namespace
