// The settings screen: music and sound switches, policy links, language, region flag, version.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace App {

class SwitchBtn;

class Setting : public engine::Component {
  public:
    SwitchBtn* mMusicSwitch = nullptr;
    SwitchBtn* mSoundSwitch = nullptr;
    engine::GameObject* mUserAgreement = nullptr;
    // The TV builds' privacy screen is not a reference here: it is opened through
    // ShowTVPrivacy (tv/tv_privacy.h), which knows where that screen lives.
    engine::GameObject* mLanguageSelect = nullptr;
    engine::Image* mRegion = nullptr;
    engine::Text* mVersion = nullptr;
    // The rows' names (shell texts by key), kept in the current language.
    std::vector<std::pair<engine::Text*, std::string>> mRowLabels;
    // The rows' names are drawn at this size, smaller where a language's word would not fit.
    static constexpr int kRowFontSize = 34;

    // Runs the first time the screen is shown; it is hidden at app start.
    void Start() override;
    void OnDestroy() override;
    // Hiding the screen also closes the language screen over it, so it does not greet the next opening.
    void OnDisable() override;

    void OnChangeMusic(bool on);
    void OnChangeSound(bool on);
    void OpenPrivacyPolicy();
    void OpenUserAgreement();
    void OpenLanguageSelect();
    void OnLanguageChange();

    // Page paths on the policy site. `gameType` is a "Game" build (not an "APP" one).
    static std::string PrivacyPolicyPath(bool gameType, const std::string& region);
    static std::string UserAgreementPath(bool gameType);
    // "v" + the platform's version name + "@" + the build's game version.
    static std::string VersionLine();

  private:
    bool mListening = false;
};

}  // namespace App
