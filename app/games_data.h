// The build's configuration and game catalog: entry game, device class, dashboard sections.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zorvi {

// One game module of the catalog, named by its type ("Challenge" or "Mini") and its name.
class Game {
  public:
    Game(std::string type, std::string name, bool isFree)
        : mType(std::move(type)), mName(std::move(name)), mIsFree(isFree) {}

    const std::string& GetName() const { return mName; }
    const std::string& GetTypeName() const { return mType; }

    std::string mType;
    std::string mName;
    bool mIsFree;
};

// Read-only after the first read. The compiled-in values come from the build (CMake options);
// a development run may replace the entry game and the device class once, before anything
// has read them.
class GamesData {
  public:
    static const std::string& GameVersion();
    static const std::string& EntryType();  // "Challenge", "Mini", or "*" for the dashboard
    static const std::string& EntryName();
    static const std::string& EntryDevice();  // "PhonePortrait", "PhoneLandscape" or "TV"
    static const std::string& GameType();     // "APP" or "Game": which policy pages
    static bool ShowPrivacy();
    static bool ShowUserAgreementLink();
    static bool ShowChallenge();
    static bool ShowMini();
    static bool DefaultMusicOn();
    static bool LockLanguage();
    // Scheme and host of the site that serves the policy pages, without a trailing slash.
    static const std::string& PolicySite();

    // In display order. The entries live for the whole run: dashboard tiles keep references.
    static const std::vector<Game>& ChallengeGames();
    static const std::vector<Game>& MiniGames();

    // The entry the app enters at start, or nullptr when the configuration names none.
    static const Game* FindEntryGame();
    static bool isLandscape();
    static bool isTV();
    static bool isGameType();

    struct Overrides {
        std::optional<std::string> entryType;
        std::optional<std::string> entryName;
        std::optional<std::string> device;
    };
    // Development runs: replaces the given values. Allowed once, and only before the first read;
    // a later call is refused with an error line and changes nothing, so no reader ever sees
    // the configuration change under it.
    static void ApplyOverrides(const Overrides& overrides);

    // Tests only: back to the compiled-in values, unread and not overridden.
    static void ResetForTests();
    // Tests only: a build that may show the TV consent screen (the shipped one never does).
    static void SetShowPrivacyForTests(bool on);
    // Tests only: a build that lets the player change the language.
    static void SetLockLanguageForTests(bool on);
    // Tests only: a build whose dashboard leaves out a section.
    static void SetDashboardSectionsForTests(bool showChallenge, bool showMini);
};

}  // namespace Zorvi
