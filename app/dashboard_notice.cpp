// The dashboard's notice: text in the current language, a fade in, a hold and a fade out.
#include "app/dashboard_notice.h"

#include <algorithm>

#include "app/shell_texts.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "i18n/language_manager.h"

namespace App {

void DashboardNotice::Show(const std::string& key) {
    if (mText) {
        mText->text = ShellText(key);
        if (auto* lang = Zorvi::LanguageManager::instance)
            mText->face = engine::FontFaceForRegion(lang->GetRegion());
        float w = mText->preferredWidth();
        if (auto* rt = mText->rectTransform()) rt->SetWidth(w + 2);
        if (auto* rt = GetComponent<engine::RectTransform>()) rt->SetWidth(w + 2 + mChrome);
    }
    mAge = 0;
    if (mGroup) mGroup->alpha = 0;
    gameObject()->SetActive(true);
}

bool DashboardNotice::showing() const {
    return gameObject()->activeSelf();
}

void DashboardNotice::Update() {
    mAge += engine::Time::unscaledDeltaTime();  // a game that paused time is gone by now
    float alpha = 1;
    if (mAge < kFadeIn)
        alpha = mAge / kFadeIn;
    else if (mAge > kFadeIn + kHold)
        alpha = 1 - (mAge - kFadeIn - kHold) / kFadeOut;
    if (mGroup) mGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (mAge >= kFadeIn + kHold + kFadeOut) gameObject()->SetActive(false);
}

}  // namespace App
