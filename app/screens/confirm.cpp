// The confirmation dialog's layout: a panel with a title ribbon, the message and an OK button,
// over a dimmed screen; and the entry points the application manager opens and closes it by.
#include "app/confirm.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/shared_screens.h"
#include "app/shell_texts.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_builder.h"
#include "i18n/i18n_text.h"
#include "i18n/language_manager.h"

namespace App {
using namespace engine;
using namespace engine::ui;

namespace {
const Color kInk = Color::RGB(0x5b3a1e);

// The panel's parts, top to bottom: the title ribbon, the message, the button. The message's
// own rectangle is the panel less these, so it is exactly as tall as its text.
constexpr float kPanelWidth = 580;
constexpr int kTitleSize = 40;
constexpr float kRibbonScale = 0.8f;  // the art's ribbon is 104 pixels: about 84 units
constexpr float kAboveMessage = 100;
constexpr float kBelowMessage = Confirm::kPanelPadding - kAboveMessage;
constexpr float kButtonBottom = 32, kButtonHeight = 76;
constexpr float kSideMargin = 48;
static_assert(kBelowMessage >= kButtonBottom + kButtonHeight + 12,
              "the close button must fit under the message");

// A message whose paragraphs wrap onto one or two more lines is narrowed as far as it goes
// without taking another line, so the wrapped lines come out about even: no last word or lone Han
// character on a line of its own. Short paragraphs (a hint's "首字: 一") stay as they are.
void BalanceLines(Text* desc) {
    RectTransform* rt = desc->rectTransform();
    const float full = rt->rect().w, height = desc->preferredHeight();
    desc->wrap = false;
    const float unwrapped = desc->preferredHeight();  // one line per paragraph
    desc->wrap = true;
    const int paragraphs = 1 + (int)std::count(desc->text.begin(), desc->text.end(), '\n');
    const float line = unwrapped / paragraphs;
    const int added = (int)((height - unwrapped) / line + 0.5f);
    if (added < 1 || added > 2) return;
    const int lines = added + 1;         // of the longest paragraph, at most
    float lo = full / lines, hi = full;  // hi keeps the line count, lo is too narrow for it
    for (int i = 0; i < 12 && hi - lo > 2; ++i) {
        float mid = (lo + hi) / 2;
        rt->Stretch(kSideMargin + (full - mid) / 2, kBelowMessage, kSideMargin + (full - mid) / 2,
                    kAboveMessage);
        (desc->preferredHeight() > height + 0.5f ? lo : hi) = mid;
    }
    const float margin = kSideMargin + (full - hi) / 2;
    rt->Stretch(margin, kBelowMessage, margin, kAboveMessage);
}

FontFace RegionFace() {
    return FontFaceForRegion(Zorvi::LanguageManager::instance ? Zorvi::LanguageManager::instance->GetRegion()
                                                              : "US");
}
}  // namespace

GameObject* SharedScreens::BuildConfirm(GameObject* canvas) {
    GameObject* c = Fill(canvas, "Confirm");
    AddColor(c, Color::RGB(0x2b1a0c, 0.55f));  // dims and blocks what is behind
    auto* confirm = c->AddComponent<Confirm>();

    GameObject* panel = Node(c, "Panel", kCenter, {0, 20}, {kPanelWidth, kAboveMessage + 60 + kBelowMessage});
    AddSliced(panel, "Shell/dialog_panel", kRibbonScale);
    Text* title =
        AddText(Node(panel, "Title", kTop, {0, -6}, {kPanelWidth - 80, 72}), "", kTitleSize, {1, 1, 1, 1});
    title->bold = true;
    title->wrap = false;
    title->shadowColor = Color::RGB(0x9a4a08, 0.6f);
    Text* desc =
        AddText(Fill(panel, "Desc", kSideMargin, kBelowMessage, kSideMargin, kAboveMessage), "", 34, kInk);
    desc->lineSpacing = 1.1f;

    GameObject* close = Node(panel, "Close", kBottom, {0, kButtonBottom}, {220, kButtonHeight});
    AddSliced(close, "Shell/button_yellow", 0.8f);
    AddButton(close, [] {
        if (AppManager::instance) AppManager::instance->HideConfirm();
    });
    Text* ok = Label(close, "Label", ShellText("OK"), 36, {1, 1, 1, 1});
    ok->bold = true;
    ok->shadowColor = Color::RGB(0xb36a10, 0.7f);

    confirm->mPanel = panel->GetComponent<RectTransform>();
    confirm->mTitle = title;
    confirm->mDesc = desc;
    return c;
}

void SharedScreens::SetConfirm(GameObject* dialog, const std::string& title, const std::string& desc,
                               Callback close) {
    auto* confirm = dialog ? dialog->GetComponent<Confirm>() : nullptr;
    if (!confirm) return;
    // The texts come in the current language: their Han characters take its regional form,
    // before the message is measured.
    confirm->mTitle->face = confirm->mDesc->face = RegionFace();
    confirm->SetTitle(title);
    Text* t = confirm->mTitle;
    t->fontSize = kTitleSize;
    t->fontSize =
        Zorvi::i18n_Text::FitFontSize(t->preferredWidth(), t->rectTransform()->rect().w, kTitleSize);
    // Measured at the full width, then narrowed to even lines (the same number of them).
    confirm->mDesc->rectTransform()->Stretch(kSideMargin, kBelowMessage, kSideMargin, kAboveMessage);
    confirm->SetDesc(desc);
    BalanceLines(confirm->mDesc);
    if (auto* close = dialog->GetComponentInChildren<Button>(true))
        if (Text* ok = close->gameObject()->GetComponentInChildren<Text>(true)) ok->text = ShellText("OK");
    confirm->SetCloseCallback(std::move(close));
    confirm->Opened();
}

void SharedScreens::TriggerConfirmClose(GameObject* dialog) {
    if (auto* confirm = dialog ? dialog->GetComponent<Confirm>() : nullptr) confirm->TriggerCloseCB();
}

}  // namespace App
