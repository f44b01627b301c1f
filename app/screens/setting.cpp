// The settings screen's layout: a panel with the music and sound switches, the language row with
// the region's flag, the policy links and the version; one column in portrait, two on a wide
// screen. The language screen opens over it.
#include "app/setting.h"

#include "app/app_manager.h"
#include "app/games_data.h"
#include "app/shared_screens.h"
#include "app/shell_texts.h"
#include "app/switch_btn.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "i18n/i18n_text.h"
#include "i18n/language_screen.h"

namespace App {
using namespace engine;
using namespace engine::ui;

namespace {
const Color kSoft = Color::RGB(0xa07a52);

// Where things go: y is measured down from the panel's top edge, x from its centre.
struct Layout {
    Vec2 panel;
    float rowWidth;
    float leftX, rightX;              // column centres
    float musicY, soundY, languageY;  // rows, left column
    float privacyY, agreementY;       // links, right column
    float versionY;                   // up from the bottom edge
};
constexpr Layout kPortrait{{620, 790}, 500, 0, 0, 170, 290, 410, 545, 655, 34};
constexpr Layout kLandscape{{1040, 560}, 420, -230, 230, 165, 285, 405, 225, 345, 34};

constexpr float kRowHeight = 100;

// A white row with an emoji and its name at its left; returns the row. The name is one of the
// shell's own texts, kept in the current language by the screen.
GameObject* Row(GameObject* panel, Setting* setting, const std::string& name, const Layout& l, float x,
                float y, const char* emoji) {
    GameObject* row = Node(panel, name, kTop, kCenter, {x, -y}, {l.rowWidth, kRowHeight});
    AddSliced(row, "Shell/setting_row", 0.8f);
    GameObject* icon = Node(row, "Icon", kLeft, {22, 0}, {64, 64});
    AddImage(icon, std::string("Emoji/") + emoji)->preserveAspect = true;
    // The name runs from the icon to the row's control: a switch or the flag, each within 160
    // of the row's right edge.
    Text* label =
        AddText(Node(row, "Name", kLeft, kLeft, {100, 0}, {l.rowWidth - 100 - 172, 64}), ShellText(name),
                Setting::kRowFontSize, Color::RGB(0x6b4423), TextAlign::MiddleLeft);
    label->bold = true;
    label->wrap = false;
    setting->mRowLabels.push_back({label, name});
    return row;
}

// A localized label, shrunk to `maxWidth` when the language's words are long.
Text* LocalLabel(GameObject* parent, const std::string& key, const std::string& designed, int size,
                 Color color, float maxWidth) {
    Text* t = Label(parent, "Label", designed, size, color);
    t->bold = true;
    t->wrap = false;
    auto* i18n = t->gameObject()->AddComponent<Zorvi::i18n_Text>();
    i18n->mKey = key;
    i18n->mMaxWidth = maxWidth;
    return t;
}

GameObject* LinkButton(GameObject* panel, const std::string& name, const Layout& l, float x, float y,
                       const std::string& designed, std::function<void()> onClick) {
    GameObject* b = Node(panel, name, kTop, kCenter, {x, -y}, {l.rowWidth, 88});
    AddSliced(b, "Shell/button_yellow", 0.8f);
    AddButton(b, std::move(onClick));
    Text* t = LocalLabel(b, name, designed, 36, {1, 1, 1, 1}, l.rowWidth - 60);
    t->shadowColor = Color::RGB(0xb36a10, 0.7f);
    return b;
}
}  // namespace

GameObject* SharedScreens::BuildSetting(GameObject* canvas) {
    const bool landscape = Zorvi::GamesData::isLandscape();
    const Layout& l = landscape ? kLandscape : kPortrait;

    GameObject* screen = Fill(canvas, "Setting");
    AddColor(screen, Color::RGB(0x2b1a0c, 0.55f));  // dims and blocks the game behind
    auto* setting = screen->AddComponent<Setting>();

    GameObject* panel = Node(screen, "Panel", kCenter, {0, 0}, l.panel);
    AddSliced(panel, "Shell/setting_panel");
    Text* title = LocalLabel(Node(panel, "Title", kTop, {0, -12}, {l.panel.x - 200, 84}), "Setting",
                             "Setting", 46, {1, 1, 1, 1}, l.panel.x - 220);
    title->shadowColor = Color::RGB(0x9a4a08, 0.6f);

    GameObject* close = Node(panel, "Close", kTopRight, {-16, -12}, {76, 76});
    AddImage(close, "Shell/setting_close");
    AddButton(close, [] {
        if (AppManager::instance) AppManager::instance->HideSetting();
    });

    GameObject* music = Row(panel, setting, "Music", l, l.leftX, l.musicY, "🎵");
    setting->mMusicSwitch = SwitchBtn::Build(music);
    music->FindChild("SwitchBtn")->GetComponent<RectTransform>()->SetAnchoredPosition({-18, 0});
    GameObject* sound = Row(panel, setting, "Sound", l, l.leftX, l.soundY, "🔊");
    setting->mSoundSwitch = SwitchBtn::Build(sound);
    sound->FindChild("SwitchBtn")->GetComponent<RectTransform>()->SetAnchoredPosition({-18, 0});

    // The language row shows the region's flag; it opens the language screen unless the build
    // fixes the language.
    GameObject* language = Row(panel, setting, "Language", l, l.leftX, l.languageY, "🌐");
    GameObject* flag =
        Node(language, "Flag", kRight, {Zorvi::GamesData::LockLanguage() ? -28.0f : -64.0f, 0}, {96, 64});
    setting->mRegion = AddImage(flag, "Shell/Flags/US");
    setting->mRegion->preserveAspect = true;
    if (!Zorvi::GamesData::LockLanguage())
        AddText(Node(language, "More", kRight, {-20, 2}, {40, 60}), "›", 52, kSoft)->bold = true;
    Button* languageButton = AddButton(language, [setting] { setting->OpenLanguageSelect(); });
    if (Zorvi::GamesData::LockLanguage()) {
        // The build fixes the language: the row shows it, greyed, and does not respond.
        languageButton->pressedScale = 1;
        languageButton->SetInteractable(false);
        setting->mRegion->color = {1, 1, 1, 0.6f};
        language->FindChild("Icon")->GetComponent<Image>()->color = {1, 1, 1, 0.5f};
        language->FindChild("Name")->GetComponent<Text>()->color = Color::RGB(0x6b4423, 0.45f);
    }

    LinkButton(panel, "PrivacyPolice", l, l.rightX, l.privacyY, "Privacy Policy",
               [setting] { setting->OpenPrivacyPolicy(); });
    setting->mUserAgreement = LinkButton(panel, "UserAgreement", l, l.rightX, l.agreementY, "User Agreement",
                                         [setting] { setting->OpenUserAgreement(); });

    setting->mVersion = AddText(Node(panel, "Version", kBottom, {0, l.versionY - 10}, {l.panel.x - 80, 32}),
                                "", 21, Color::RGB(0xa07a52, 0.7f));

    setting->mLanguageSelect = Zorvi::Language::Build(screen, landscape)->gameObject();
    return screen;
}

}  // namespace App
