// Consent screen behaviour: the focus map it brings, and its three controls.
#include "tv/tv_first.h"

#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "tv/tv_focus_manager.h"

namespace App {

const FocusData& TVFirst::FocusMap() {
    // "Agree" first, "Quit" to its left, the privacy link "T2" above both.
    static const FocusData map = {
        {"Agree", "T2", "", "Quit", ""},
        {"Quit", "T2", "", "", "Agree"},
        {"T2", "", "Agree", "", ""},
    };
    return map;
}

void TVFirst::OnEnable() {
    if (TVFocusManager::instance) TVFocusManager::instance->PushFocusData(FocusMap(), kBasePath);
}

void TVFirst::OnAgree() {
    engine::Prefs::SetInt("TVFirst", kAgreed);
    engine::Prefs::Save();
    gameObject()->SetActive(false);
    if (TVFocusManager::instance) TVFocusManager::instance->PopFocusData(kBasePath);
}

// Nothing is stored, so the screen comes back at the next start.
void TVFirst::OnQuit() {
    engine::System::Quit();
}

void TVFirst::onPrivacy() {
    if (mTVPrivacy) mTVPrivacy->SetActive(true);
}

}  // namespace App
