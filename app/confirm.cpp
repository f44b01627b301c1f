// Confirmation dialog: texts, the panel that follows the message, and the one-time close callback.
#include "app/confirm.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tv/tv_focus_manager.h"

namespace App {

void Confirm::SetTitle(const std::string& title) {
    if (mTitle) mTitle->text = title;
}

void Confirm::SetDesc(const std::string& desc) {
    if (!mDesc) return;
    mDesc->text = desc;
    if (mPanel) mPanel->SetHeight(mDesc->preferredHeight() + kPanelPadding);
}

void Confirm::TriggerCloseCB() {
    // A second close of the same opening (a double tap that lands before the dialog hides, a
    // game closing it as well) would pop some other screen's focus map and run the callback twice.
    if (!mOpen) return;
    mOpen = false;
    if (TVFocusManager::instance) TVFocusManager::instance->PopFocusData(kFocusBase);
    // Cleared before it runs: the callback may well open the dialog again with a new one.
    callback cb = std::move(mCloseCB);
    mCloseCB = nullptr;
    if (cb) cb();
}

}  // namespace App
