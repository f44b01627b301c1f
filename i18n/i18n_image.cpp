// Localized picture: follows the region from its start until it is destroyed.
#include "i18n/i18n_image.h"

#include "engine/ui/image.h"
#include "i18n/language_manager.h"

namespace Zorvi {

// Picks one of two sprites for the Image on the same object by region, through a listener keyed by
// `this`; the lambda captures `this`, so OnDestroy has to remove it.
void i18n_Image::Start() {
    if (!LanguageManager::instance) return;
    LanguageManager::instance->AddListener(
        this, [this] { ResetImage(); }, true);
    mRegistered = true;
}

void i18n_Image::OnDestroy() {
    // The manager may already be gone at teardown, so the pointer is tested again.
    if (mRegistered && LanguageManager::instance) LanguageManager::instance->RemoveListener(this);
    mRegistered = false;
}

void i18n_Image::ResetImage() {
    auto* image = GetComponent<engine::Image>();
    if (!image || !LanguageManager::instance) return;
    // Exact match: "CN" gives mChinese, any other string, even an empty one, mEnglish.
    image->SetSprite(LanguageManager::instance->GetRegion() == "CN" ? mChinese : mEnglish);
    image->SetNativeSize();
}

}  // namespace Zorvi
