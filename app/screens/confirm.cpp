// The confirmation dialog: a title, a message and a close button over a dimmed screen.
#include "app/shared_screens.h"

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "tv/tv_focus_manager.h"

namespace App {
using namespace engine;
using namespace engine::ui;

namespace {
const Color kBrown = Color::RGB(0x5b3a1e);
SharedScreens::Callback gConfirmClose;

void SetLabel(GameObject* root, const std::string& path, const std::string& text) {
    if (!root) return;
    if (GameObject* o = root->FindChild(path))
        if (auto* t = o->GetComponent<Text>()) t->text = text;
}
}  // namespace

GameObject* SharedScreens::BuildConfirm(GameObject* canvas) {
    GameObject* c = Fill(canvas, "Confirm");
    AddColor(c, Color::RGB(0x000000, 0.45f));  // dims and blocks what is behind
    GameObject* panel = Node(c, "Panel", kCenter, {0, 20}, {560, 360});
    AddSliced(panel, "Shell/panel");
    Text* title = AddText(Node(panel, "Title", kTop, {0, -34}, {480, 70}), "", 44, kBrown);
    title->bold = true;
    AddText(Node(panel, "Desc", kCenter, {0, 10}, {480, 150}), "", 34, Color::RGB(0x7a5a3a));
    GameObject* close = Node(panel, "Close", kBottom, {0, 36}, {220, 84});
    AddSliced(close, "Shell/button_yellow", 0.8f);
    AddButton(close, [] {
        if (AppManager::instance) AppManager::instance->HideConfirm();
    });
    Label(close, "Label", "OK", 38, {1, 1, 1, 1})->bold = true;
    return c;
}

void SharedScreens::SetConfirm(GameObject* dialog, const std::string& title, const std::string& desc, Callback close) {
    SetLabel(dialog, "Panel/Title", title);
    SetLabel(dialog, "Panel/Desc", desc);
    gConfirmClose = std::move(close);  // replaces an earlier one, also by none
}

void SharedScreens::TriggerConfirmClose(GameObject*) {
    if (TVFocusManager::instance) TVFocusManager::instance->PopFocusData();
    auto cb = std::move(gConfirmClose);
    gConfirmClose = nullptr;
    if (cb) cb();
}

}  // namespace App
