// Shared screens' entry points. The confirmation dialog's title and message go to its labels;
// the result, selector and dashboard screens keep their inputs until their own views exist.
#include "app/shared_screens.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "tv/tv_focus_manager.h"

namespace App {
namespace {
SharedScreens::Callback gConfirmClose;

void SetLabel(engine::GameObject* root, const std::string& path, const std::string& text) {
    if (!root) return;
    if (engine::GameObject* o = root->FindChild(path))
        if (auto* t = o->GetComponent<engine::Text>()) t->text = text;
}
}  // namespace

SharedScreens::ResultState& SharedScreens::result() {
    static ResultState state;
    return state;
}

void SharedScreens::RenderDashboard(engine::GameObject*) {}

void SharedScreens::ShowResult(engine::GameObject*, const std::array<int, 4>& data, Callback restart, Callback next,
                               const std::string& desc) {
    result() = {data, std::move(restart), std::move(next), desc};
}

void SharedScreens::SetConfirm(engine::GameObject* dialog, const std::string& title, const std::string& desc, Callback close) {
    SetLabel(dialog, "Panel/Title", title);
    SetLabel(dialog, "Panel/Desc", desc);
    gConfirmClose = std::move(close);  // replaces an earlier one, also by none
}

void SharedScreens::TriggerConfirmClose(engine::GameObject*) {
    if (TVFocusManager::instance) TVFocusManager::instance->PopFocusData();
    auto cb = std::move(gConfirmClose);
    gConfirmClose = nullptr;
    if (cb) cb();
}

void SharedScreens::ShowLevelSelector(engine::GameObject*, const std::string&, int) {}
void SharedScreens::ActiveLevelTab(engine::GameObject*, int) {}

}  // namespace App
