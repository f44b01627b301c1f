// The build's configuration: compiled-in values, the one-time development override, the catalog.
#include "app/games_data.h"

#include "engine/core/log.h"

// The build passes these from its CMake options; the fallbacks are the shipped values, so a
// stray compile of this file outside the build still makes the shipped app.
#ifndef ZORVI_ENTRY_TYPE
#define ZORVI_ENTRY_TYPE "Challenge"
#endif
#ifndef ZORVI_ENTRY_NAME
#define ZORVI_ENTRY_NAME "GuessTheIdiom"
#endif
#ifndef ZORVI_DEVICE
#define ZORVI_DEVICE "PhonePortrait"
#endif
#ifndef ZORVI_LOCK_LANGUAGE
// A number where the other fallbacks are strings, because it initialises a bool: 0 unlocks the
// language and a nonzero value locks it.
#define ZORVI_LOCK_LANGUAGE 1
#endif
#ifndef ZORVI_POLICY_SITE
#define ZORVI_POLICY_SITE "https://zorvi.app"
#endif

namespace Zorvi {
namespace {

// Holds the build's configuration in one global object and hands it out through getters that all
// go through Read(), which also ends the time in which an override is accepted. A development
// override therefore has to come before the first getter call, including indirect ones such as
// isTV() or FindEntryGame(). The two game lists stand apart: they are built on first use and
// fetching them does not count as a read. The test setters write to the global directly, whatever
// has been read.
struct Config {
    std::string gameVersion = "1.0.2";
    std::string entryType = ZORVI_ENTRY_TYPE;
    std::string entryName = ZORVI_ENTRY_NAME;
    std::string entryDevice = ZORVI_DEVICE;
    std::string gameType = "APP";
    bool showPrivacy = false;
    bool showUserAgreementLink = true;
    bool showChallenge = true;
    bool showMini = true;
    bool defaultMusicOn = true;
    bool lockLanguage = ZORVI_LOCK_LANGUAGE;
    std::string policySite = ZORVI_POLICY_SITE;
};

// String getters return references into this object, so a reference kept by a caller shows later
// writes, such as those of ResetForTests().
Config gConfig;
bool gRead = false;        // someone has seen the values: they are final from now on
bool gOverridden = false;  // the one development override has been used

// Getters must take their values from here and not from gConfig: the flag set here is what makes
// ApplyOverrides() refuse a change after a value has been seen.
const Config& Read() {
    gRead = true;
    return gConfig;
}

std::vector<Game> MakeMiniGames() {
    std::vector<Game> games;
    for (const char* name :
         {"SteelBall", "BambooWindChimes", "PsychedelicSwing", "WoodCube", "Lotus", "BubbleWrap", "Balance",
          "PingPongCup", "SmileyBoomBoom", "Pool", "TicTacToe", "PopIt", "FidgetSpinner",
          "SwitchesAndButtons", "Pea", "FindLoveLetters", "Xylophone", "Firework", "WeighingScale"})
        games.emplace_back("Mini", name, true);
    return games;
}

}  // namespace

const std::string& GamesData::GameVersion() {
    return Read().gameVersion;
}
const std::string& GamesData::EntryType() {
    return Read().entryType;
}
const std::string& GamesData::EntryName() {
    return Read().entryName;
}
const std::string& GamesData::EntryDevice() {
    return Read().entryDevice;
}
const std::string& GamesData::GameType() {
    return Read().gameType;
}
bool GamesData::ShowPrivacy() {
    return Read().showPrivacy;
}
bool GamesData::ShowUserAgreementLink() {
    return Read().showUserAgreementLink;
}
bool GamesData::ShowChallenge() {
    return Read().showChallenge;
}
bool GamesData::ShowMini() {
    return Read().showMini;
}
bool GamesData::DefaultMusicOn() {
    return Read().defaultMusicOn;
}
bool GamesData::LockLanguage() {
    return Read().lockLanguage;
}
const std::string& GamesData::PolicySite() {
    return Read().policySite;
}

const std::vector<Game>& GamesData::ChallengeGames() {
#if ZORVI_EXTRA_CHALLENGES
    // A build that wants them lists the two Challenge games the shipped catalog leaves out.
    static const std::vector<Game> games{Game("Challenge", "GuessTheIdiom", true),
                                         Game("Challenge", "UnblockPuzzleEscape", true),
                                         Game("Challenge", "VorlenMowing", true)};
#else
    static const std::vector<Game> games{Game("Challenge", "GuessTheIdiom", true)};
#endif
    return games;
}

const std::vector<Game>& GamesData::MiniGames() {
    // Built once, on the first call, and never changed, so the element addresses that
    // FindEntryGame() returns stay valid, even across ResetForTests().
    static const std::vector<Game> games = MakeMiniGames();
    return games;
}

const Game* GamesData::FindEntryGame() {
    const std::string& type = EntryType();
    const std::string& name = EntryName();
    const std::vector<Game>* list = nullptr;
    if (type == "Challenge")
        list = &ChallengeGames();
    else if (type == "Mini")
        list = &MiniGames();
    // Only the two exact spellings pick a list; "*" or "mini" ends here with no entry game.
    if (!list) return nullptr;
    for (const Game& game : *list)
        if (game.mType == type && game.mName == name) return &game;
    return nullptr;
}

bool GamesData::isLandscape() {
    // A TV counts as landscape too, and an unknown device name falls through to portrait.
    return EntryDevice() == "PhoneLandscape" || EntryDevice() == "TV";
}
bool GamesData::isTV() {
    return EntryDevice() == "TV";
}
bool GamesData::isGameType() {
    return GameType() == "Game";
}

void GamesData::ApplyOverrides(const Overrides& overrides) {
    // Tested before gRead, so a repeated override is reported as a repeat even when a getter has
    // run in between.
    if (gOverridden) {
        engine::Log::Error(
            "GamesData: the configuration was already overridden once; ignoring the second override");
        return;
    }
    if (gRead) {
        engine::Log::Error("GamesData: the configuration has already been read; ignoring the late override");
        return;
    }
    // Set even if all three fields are unset, so an empty call still uses up the one override; a
    // refused late call does not reach this.
    gOverridden = true;
    if (overrides.entryType) gConfig.entryType = *overrides.entryType;
    if (overrides.entryName) gConfig.entryName = *overrides.entryName;
    if (overrides.device) gConfig.entryDevice = *overrides.device;
}

void GamesData::SetShowPrivacyForTests(bool on) {
    gConfig.showPrivacy = on;
}

void GamesData::SetLockLanguageForTests(bool on) {
    gConfig.lockLanguage = on;
}

void GamesData::SetDashboardSectionsForTests(bool showChallenge, bool showMini) {
    gConfig.showChallenge = showChallenge;
    gConfig.showMini = showMini;
}

void GamesData::ResetForTests() {
    // The flags are cleared along with the values, since either one left set would get the next
    // override refused.
    gConfig = Config{};
    gRead = false;
    gOverridden = false;
}

}  // namespace Zorvi
