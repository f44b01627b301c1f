// The TV first-run consent screen: a shield, a short note on privacy, a link to the privacy
// text ("T2") and the Quit and Agree buttons. The privacy page it opens is built beside it.
#include <map>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "i18n/language_manager.h"
#include "tv/tv_first.h"
#include "tv/tv_privacy.h"

namespace App {
using namespace engine;
using namespace engine::ui;

namespace {
const Color kBrown = Color::RGB(0x5b3a1e);

// The consent note and the Agree label, which only this screen uses.
struct ConsentTexts {
    // Both point at string literals, so they stay valid for the whole run.
    const char* note;
    const char* agree;
};
// A region without a row, such as "DE", gets the US texts, so the "US" row must stay: at() throws
// without it. The table is static, which keeps the returned reference valid after the call.
const ConsentTexts& TextsFor(const std::string& region) {
    static const std::map<std::string, ConsentTexts> texts = {
        {"US",
         {"Welcome to Zorvi! Before you play, please take a moment to read how we treat your privacy. "
          "Choose Agree to accept it and start playing.",
          "Agree"}},
        {"CN",
         {"欢迎来到 "
          "Zorvi！开始游戏之前，请花一点时间阅读我们如何对待您的隐私。选择“同意”即表示接受并开始游戏。",
          "同意"}},
        {"FR",
         {"Bienvenue dans Zorvi ! Avant de jouer, prenez un instant pour lire comment nous protégeons votre "
          "vie privée. Choisissez Accepter pour commencer à jouer.",
          "Accepter"}},
        {"JP",
         {"Zorvi へようこそ！遊ぶ前に、プライバシーの取り扱いについてご確認ください。「同意する」を選ぶと、"
          "同意してゲームを始めます。",
          "同意する"}},
        {"KR",
         {"Zorvi에 오신 것을 환영합니다! 게임을 시작하기 전에 개인정보 처리 방식을 확인해 주세요. "
          "동의를 선택하면 동의하고 게임을 시작합니다.",
          "동의"}},
    };
    auto it = texts.find(region);
    return it == texts.end() ? texts.at("US") : it->second;
}

// Keeps the screen's labels in the current language from its first showing on.
class ConsentLabels : public Component {
  public:
    // BuildTVFirst fills these in after adding the component, while the screen is still inactive.
    // Refresh uses them without null checks, so a new label must be set there too.
    Text *title = nullptr, *note = nullptr, *link = nullptr, *quit = nullptr, *agree = nullptr;
    RectTransform* underline = nullptr;

    void Awake() override {
        if (auto* lang = Zorvi::LanguageManager::instance)
            lang->AddListener(
                this, [this] { Refresh(); }, true);
    }
    // The listener captures this component, so it must not outlive it. The manager may already be
    // gone at teardown, hence the check.
    void OnDestroy() override {
        if (auto* lang = Zorvi::LanguageManager::instance) lang->RemoveListener(this);
    }
    void Refresh() {
        auto* lang = Zorvi::LanguageManager::instance;
        const std::string& region = lang->GetRegion();
        const ConsentTexts& t = TextsFor(region);
        FontFace face = FontFaceForRegion(region);
        // The faces are set before the link is measured below, since its width depends on the font
        // as well as the text.
        for (Text* x : {title, note, link, quit, agree}) x->face = face;
        title->text = lang->GetTransText("PrivacyPolice");
        link->text = lang->GetTransText("PrivacyPolice") + " >";
        note->text = t.note;
        quit->text = lang->GetTransText("Quit");
        agree->text = t.agree;
        // Must follow the link's new text and face: the line is cut to the measured width, so it
        // fits the link in each language.
        underline->sizeDelta = {link->preferredWidth(), 3};
    }
};

// The label starts empty and is handed back through `label`, for ConsentLabels to fill in. `name`
// becomes part of the scene path, so it must match the cell in TVFirst::FocusMap().
GameObject* TextButton(GameObject* parent, const std::string& name, Vec2 pos, const std::string& art,
                       Text** label, std::function<void()> onClick) {
    GameObject* b = Node(parent, name, kCenter, pos, {280, 96});
    AddSliced(b, art, 0.8f);
    AddButton(b, std::move(onClick));
    *label = Label(b, "Label", "", 38, {1, 1, 1, 1});
    (*label)->bold = true;
    (*label)->shadowColor = Color::RGB(0x5b3a1e, 0.35f);
    return b;
}
}  // namespace

GameObject* BuildTVFirst(GameObject* canvas) {
    GameObject* screen = Fill(canvas, "TVFirst");
    // Inactive while wired, so its first showing (not the build) brings its focus map.
    screen->SetActive(false);
    AddColor(screen, Color::RGB(0x2a1808, 0.6f));
    // The focus map finds its controls under "/Canvas/TVFirst/Panel/", so this name and the
    // screen's are fixed, and "T2", "Quit" and "Agree" must be direct children of the panel.
    GameObject* panel = Node(screen, "Panel", kCenter, {0, 0}, {800, 600});
    AddSliced(panel, "Shell/panel");
    AddImage(Node(panel, "Shield", kTop, {0, -26}, {100, 100}), "Shell/tv_shield");
    Text* title = AddText(Node(panel, "Title", kTop, {0, -128}, {700, 60}), "", 44, kBrown);
    title->bold = true;
    Text* note = AddText(Node(panel, "Note", kCenter, {0, 30}, {700, 140}), "", 30, Color::RGB(0x7a5a3a));

    // The link to the privacy text, above the two buttons.
    GameObject* link = Node(panel, "T2", kCenter, {0, -82}, {420, 56});
    Text* linkText = AddText(link, "", 32, Color::RGB(0x2f7fd8));
    linkText->bold = true;
    // The link has no image behind it, so its text has to take the hit for the button added below;
    // the confirm key also tests for a hit at the control's centre before it clicks.
    linkText->raycastTarget = true;
    // The width of 300 is only a start value; Refresh replaces it with the link's measured width.
    GameObject* underline = Node(link, "Underline", kBottom, {0, 4}, {300, 3});
    AddColor(underline, Color::RGB(0x2f7fd8, 0.8f))->raycastTarget = false;

    // Added before the buttons because their callbacks capture this pointer. It sits on the screen
    // object, the parent of the panel that holds them.
    auto* first = screen->AddComponent<TVFirst>();
    AddButton(link, [first] { first->onPrivacy(); });
    Text *quit = nullptr, *agree = nullptr;
    // At 280 wide, the buttons span -300 to -20 and 20 to 300 across the panel's centre, leaving a
    // gap of 40 between them.
    TextButton(panel, "Quit", {-160, -206}, "Shell/button_blue", &quit, [first] { first->OnQuit(); });
    TextButton(panel, "Agree", {160, -206}, "Shell/button_yellow", &agree, [first] { first->OnAgree(); });

    // Built after the consent screen on the same canvas, so the page is drawn over it when the
    // link opens it.
    first->mTVPrivacy = BuildTVPrivacy(canvas);

    auto* texts = screen->AddComponent<ConsentLabels>();
    texts->title = title;
    texts->note = note;
    texts->link = linkText;
    texts->underline = underline->GetComponent<RectTransform>();
    texts->quit = quit;
    texts->agree = agree;
    // Still hidden here: activating it later runs TVFirst::OnEnable, which pushes the focus map.
    return screen;
}

}  // namespace App
