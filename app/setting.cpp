// Settings screen behaviour: switches bound to the store and the music, links, language, flag.
#include "app/setting.h"

#include "app/audio_manager.h"
#include "app/dashboard_focus.h"
#include "app/games_data.h"
#include "app/save_manager.h"
#include "app/shell_texts.h"
#include "app/switch_btn.h"
#include "engine/core/game_object.h"
#include "engine/platform/system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "i18n/i18n_text.h"
#include "i18n/language_manager.h"
#include "i18n/language_screen.h"
#include "tv/tv_focus_manager.h"
#include "tv/tv_privacy.h"

namespace App {
using Zorvi::GamesData;
using Zorvi::LanguageManager;

// Loads the stored switch positions when the screen starts, then passes each later change back to
// the store. Without an audio or save manager, Start stops early, and the language listener and
// version text are skipped as well. The listener is registered under this object and removed in
// OnDestroy. Opening the language screen pushes a focus map for the remote, and hiding that screen
// pops it, so the two must stay paired.
void Setting::Start() {
    if (GamesData::isTV() || !GamesData::ShowUserAgreementLink())
        if (mUserAgreement) mUserAgreement->SetActive(false);
    // Shown before the audio manager exists: the switches stay unbound for this run.
    if (!AudioManager::instance || !SaveManager::instance) return;
    if (mMusicSwitch) {
        mMusicSwitch->mOn = SaveManager::instance->GetMusic();
        mMusicSwitch->ResetBall();
        // Attached after the stored value is in place, so restoring it cannot reach OnChangeMusic
        // as if the player had pressed the switch.
        mMusicSwitch->SetCallback([this](bool on) { OnChangeMusic(on); });
    }
    if (mSoundSwitch) {
        mSoundSwitch->mOn = SaveManager::instance->GetSound();
        mSoundSwitch->ResetBall();
        mSoundSwitch->SetCallback([this](bool on) { OnChangeSound(on); });
    }
    if (LanguageManager::instance) {
        LanguageManager::instance->AddListener(
            this, [this] { OnLanguageChange(); }, true);
        mListening = true;
    }
    if (mVersion) mVersion->text = VersionLine();
}

void Setting::OnDestroy() {
    // The manager may be gone before this component, so both the flag and the instance are
    // checked.
    if (mListening && LanguageManager::instance) LanguageManager::instance->RemoveListener(this);
    mListening = false;
}

void Setting::OnDisable() {
    if (mLanguageSelect) mLanguageSelect->SetActive(false);
}

void Setting::OnChangeMusic(bool on) {
    // Stored before the music is touched, because PlayOrStopMusic is not passed the new value.
    if (SaveManager::instance) SaveManager::instance->SetMusic(on);
    // At once, inside a game too: the player hears the switch work.
    if (AudioManager::instance) AudioManager::instance->PlayOrStopMusic();
}

void Setting::OnChangeSound(bool on) {
    if (SaveManager::instance) SaveManager::instance->SetSound(on);
}

std::string Setting::PrivacyPolicyPath(bool gameType, const std::string& region) {
    if (!gameType) return "/policy/privacy_app.html";
    // Only the exact region "CN" selects the Chinese page; every other region gets the English
    // one. Builds that are not of the game type ignore the region.
    return region == "CN" ? "/policy/privacy_zhs.html" : "/policy/privacy_en.html";
}

std::string Setting::UserAgreementPath(bool gameType) {
    return gameType ? "/policy/agreement_zhs.html" : "/policy/agreement_app.html";
}

std::string Setting::VersionLine() {
    return "v" + engine::System::VersionName() + "@" + GamesData::GameVersion();
}

void Setting::OpenPrivacyPolicy() {
    // A TV box has no browser to send the player to.
    if (GamesData::isTV()) {
        ShowTVPrivacy();
        return;
    }
    // With no language manager the region counts as "US", which leads to the English page in a
    // game build.
    std::string region = LanguageManager::instance ? LanguageManager::instance->GetRegion() : "US";
    engine::System::OpenURL(GamesData::PolicySite() + PrivacyPolicyPath(GamesData::isGameType(), region));
}

void Setting::OpenUserAgreement() {
    engine::System::OpenURL(GamesData::PolicySite() + UserAgreementPath(GamesData::isGameType()));
}

void Setting::OpenLanguageSelect() {
    // The activeSelf check also keeps the maps balanced: a second call while the screen is open
    // would push another map, while hiding pops just one.
    if (GamesData::LockLanguage() || !mLanguageSelect || mLanguageSelect->activeSelf()) return;
    mLanguageSelect->SetActive(true);
    // The remote reaches every region and the close control; the map goes when the screen hides.
    TVFocusManager* tv = TVFocusManager::instance;
    auto* language = mLanguageSelect->GetComponent<Zorvi::Language>();
    // The screen is already visible here, so without a focus manager it still opens, just with no
    // map for the remote.
    if (!tv || !language) return;
    const size_t columns = GamesData::isLandscape() ? 3 : 2;
    std::vector<std::vector<std::string>> lines;
    for (const std::string& code : Zorvi::Language::RegionCodes()) {
        // Starts a new row when the last one is full. Seven codes in landscape give rows of 3, 3
        // and 1; in portrait they give 2, 2, 2 and 1.
        if (lines.empty() || lines.back().size() == columns) lines.emplace_back();
        lines.back().push_back(code);
    }
    std::string current = LanguageManager::instance ? LanguageManager::instance->GetRegion() : "";
    // Static, so the callback below can use it without a capture after this function has returned.
    static const std::string kBase = "/Canvas/Setting/Language/Panel/";
    tv->PushFocusData(DashboardFocusMap(lines, "Close", current), kBase);
    language->mOnHide = [] {
        if (TVFocusManager::instance) TVFocusManager::instance->PopFocusData(kBase);
    };
}

void Setting::OnLanguageChange() {
    if (mRegion && LanguageManager::instance)
        mRegion->SetSprite(LanguageManager::instance->GetRegionSprite());
    for (auto& [label, key] : mRowLabels) {
        label->text = ShellText(key);
        // Back to full size before measuring; otherwise a label shrunk for a long word would stay
        // small in the next language.
        label->fontSize = kRowFontSize;
        const float width = label->rectTransform()->rect().w;
        // The loop after this takes off one point at a time and stops at 12, so a very long word
        // can still be wider than its label.
        label->fontSize = Zorvi::i18n_Text::FitFontSize(label->preferredWidth(), width, kRowFontSize);
        // The fitted size is rounded up and can still be a pixel too wide.
        while (label->fontSize > 12 && label->preferredWidth() > width) --label->fontSize;
    }
}

}  // namespace App
