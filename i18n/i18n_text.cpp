// Localized label: lookup on start and on every region change, then a deferred fit to its width.
#include "i18n/i18n_text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text.h"
#include "i18n/language_manager.h"

namespace Zorvi {

engine::Text* i18n_Text::label() const {
    return GetComponent<engine::Text>();
}

void i18n_Text::Start() {
    if (engine::Text* t = label()) mFontSize = t->fontSize;
    // Without a manager the label keeps the text it was designed with, for good.
    if (!LanguageManager::instance) return;
    LanguageManager::instance->AddListener(
        this, [this] { ResetText(); }, true);
    mRegistered = true;
}

void i18n_Text::OnDestroy() {
    if (mRegistered && LanguageManager::instance) LanguageManager::instance->RemoveListener(this);
    mRegistered = false;
}

void i18n_Text::Update() {
    if (mNeedResize) ResizeText();
}

void i18n_Text::SetKey(const std::string& key) {
    mKey = key;
    ResetText();
}

void i18n_Text::SetParams(const std::string& p1, const std::string& p2, const std::string& p3) {
    mPs = {p1, p2, p3};
    ResetText();
}

void i18n_Text::ResetText() {
    LanguageManager* lang = LanguageManager::instance;
    if (engine::Text* t = label(); t && lang) {
        // All three parameters always go in, so an unset "{0}" reads as nothing rather than
        // showing its braces.
        t->text = lang->GetTransText(mKey, {mPs[0], mPs[1], mPs[2]});
        // Han characters take the form readers of this region expect (the same code point is
        // drawn differently in Chinese, Japanese and Korean).
        t->face = engine::FontFaceForRegion(lang->GetRegion());
    }
    // The fit waits a frame: by then the label lays out the new text.
    if (mMaxWidth > 0) mNeedResize = true;
}

int32_t i18n_Text::FitFontSize(float needed, float maxWidth, int32_t fontSize) {
    if (needed <= maxWidth) return fontSize;
    // Multiply first so that a whole result is not lost to a rounding of the ratio.
    double size = std::ceil(static_cast<double>(maxWidth) * fontSize / needed);
    return static_cast<int32_t>(size);
}

void i18n_Text::ResizeText() {
    if (engine::Text* t = label()) {
        if (mFontSize <= 0) mFontSize = t->fontSize;  // fitted before it started
        // Measured at the designed size, not the current one: a text that fits only at the size
        // an earlier, longer text forced must keep a reduced size, and a long text measured at
        // a reduced size would be scaled up from the designed size past the width.
        t->fontSize = mFontSize;
        t->fontSize = FitFontSize(t->preferredWidth(), mMaxWidth, mFontSize);
    }
    mNeedResize = false;
}

}  // namespace Zorvi
