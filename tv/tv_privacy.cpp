// Privacy page behaviour: its focus map, easing the scroll toward the target, the buttons.
#include "tv/tv_privacy.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "i18n/language_manager.h"
#include "i18n/privacy_text.h"
#include "tv/tv_focus_manager.h"

namespace App {

const FocusData& TVPrivacy::FocusMap() {
    // Left to right on screen: "Prev", "Next", "Close"; "Close" first.
    static const FocusData map = {
        {"Close", "", "", "Next", ""},
        {"Next", "", "", "Prev", "Close"},
        {"Prev", "", "", "", "Next"},
    };
    return map;
}

void TVPrivacy::OnEnable() {
    OnRegion();
    if (TVFocusManager::instance) TVFocusManager::instance->PushFocusData(FocusMap(), kBasePath);
}

// The text follows the app's language, read again each time the page opens.
void TVPrivacy::OnRegion() {
    if (!mContent) return;
    std::string region =
        Zorvi::LanguageManager::instance ? Zorvi::LanguageManager::instance->GetRegion() : "US";
    mContent->text = Zorvi::PrivacyText(region);
    mContent->face = engine::FontFaceForRegion(region);
    // The scroll view moves the whole text: its rectangle is as tall as the wrapped text.
    if (auto* rt = mContent->GetComponent<engine::RectTransform>())
        rt->SetHeight(mContent->preferredHeight());
}

void TVPrivacy::Update() {
    if (!mScroller) return;
    float v = mScroller->verticalNormalizedPosition();
    // A tenth of the remaining way each frame: the text glides to the target.
    if (v != mScrollY) mScroller->SetVerticalNormalizedPosition(v + (v - mScrollY) / -10.0f);
}

void TVPrivacy::OnNext() {
    mScrollY = std::max(0.0f, mScrollY - kStep);
}
void TVPrivacy::OnPrev() {
    mScrollY = std::min(1.0f, mScrollY + kStep);
}

void TVPrivacy::OnClose() {
    gameObject()->SetActive(false);
    if (TVFocusManager::instance) TVFocusManager::instance->PopFocusData(kBasePath);
}

void ShowTVPrivacy() {
    // The page is built with the consent screen; showing it brings its own focus map.
    if (engine::GameObject* page = engine::GameObject::Find("/Canvas/TVPrivacy"))
        page->SetActive(true);
    else
        engine::Log::Error("ShowTVPrivacy: the scene has no /Canvas/TVPrivacy");
}

}  // namespace App
