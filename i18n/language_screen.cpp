// The language screen: flag buttons laid out in a grid on a panel, the current one ringed.
#include "i18n/language_screen.h"

#include "engine/core/game_object.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_builder.h"
#include "i18n/language_manager.h"

namespace Zorvi {
using namespace engine;
using namespace engine::ui;

namespace {
const Color kInk = Color::RGB(0x5b3a1e);
const Color kRing = Color::RGB(0xf39a2b);

// Each language is named in itself: someone who cannot read the current one must still find theirs.
struct Choice {
    const char* region;
    const char* name;
};
const Choice kChoices[] = {{"US", "English (US)"}, {"UK", "English (UK)"}, {"FR", "Français"},
                           {"CN", "简体中文"},     {"JP", "日本語"},       {"KR", "한국어"}};
}  // namespace

const std::vector<std::string>& Language::RegionCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (const Choice& c : kChoices) out.push_back(c.region);
        return out;
    }();
    return codes;
}

void Language::OnSelectRegion(const std::string& region) {
    if (LanguageManager::instance) LanguageManager::instance->SetRegion(region);
    OnClose();
}

void Language::OnClose() {
    gameObject()->SetActive(false);
}

void Language::OnEnable() {
    ShowCurrent();
}

void Language::OnDisable() {
    auto hide = std::move(mOnHide);
    mOnHide = nullptr;
    if (hide) hide();
}

void Language::ShowCurrent() {
    GameObject* panel = gameObject()->FindChild("Panel");
    if (!panel) return;
    std::string current = LanguageManager::instance ? LanguageManager::instance->GetRegion() : "";
    for (const Choice& c : kChoices)
        if (GameObject* ring = panel->FindChild(std::string(c.region) + "/Selected"))
            ring->SetActive(current == c.region);
}

Language* Language::Build(GameObject* parent, bool landscape) {
    GameObject* screen = Fill(parent, "Language");
    AddColor(screen, Color::RGB(0x2b1a0c, 0.55f));  // dims and blocks what is behind
    auto* language = screen->AddComponent<Language>();

    // Two columns of three in portrait, three columns of two on a wide screen.
    const int columns = landscape ? 3 : 2;
    const Vec2 cell{landscape ? 300.0f : 270.0f, 150};
    const int rows = (int)std::size(kChoices) / columns;
    // The header band above the flags; below them a margin as wide as the sides' one.
    Vec2 panelSize{columns * cell.x + 80, rows * cell.y + 150};
    GameObject* panel = Node(screen, "Panel", kCenter, {0, 0}, panelSize);
    AddSliced(panel, "Shell/setting_panel");
    AddImage(Node(panel, "Globe", kTop, {0, -26}, {76, 76}), "Emoji/🌐")->preserveAspect = true;

    for (int i = 0; i < (int)std::size(kChoices); ++i) {
        const Choice& c = kChoices[i];
        int col = i % columns, row = i / columns;
        Vec2 pos{(col - (columns - 1) * 0.5f) * cell.x, -130 - row * cell.y - cell.y * 0.5f + 20};
        GameObject* b = Node(panel, c.region, kTop, kCenter, pos, {cell.x - 24, cell.y - 18});
        AddSliced(b, "Shell/setting_row", 0.6f);
        GameObject* ring = Fill(b, "Selected", -6, -6, -6, -6);
        AddSliced(ring, "Shell/setting_ring", 0.6f, kRing);
        ring->SetActive(false);
        AddImage(Node(b, "Flag", kTop, {0, -12}, {78, 52}), "Shell/Flags/" + std::string(c.region));
        Text* name = AddText(Node(b, "Name", kBottom, {0, 10}, {cell.x - 40, 44}), c.name, 28, kInk);
        name->bold = true;
        name->face = FontFaceForRegion(c.region);
        std::string region = c.region;
        AddButton(b, [language, region] { language->OnSelectRegion(region); });
    }

    GameObject* close = Node(panel, "Close", kTopRight, {-18, -18}, {72, 72});
    AddImage(close, "Shell/setting_close");
    AddButton(close, [language] { language->OnClose(); });

    screen->SetActive(false);
    return language;
}

}  // namespace Zorvi
