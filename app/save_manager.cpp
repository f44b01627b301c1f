// The save store on the engine's preferences file.
#include "app/save_manager.h"

#include <algorithm>
#include <limits>

#include "app/games_data.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"

namespace App {
using engine::Prefs;

void SaveManager::Awake() {
    // Initialised here rather than in Start: the application manager reads the balance in its
    // own Start, and every Awake of the scene runs before any Start.
    instance = this;
    GameProgress::instance = this;
    InitGold();
    InitMusic();
    InitSound();
}

void SaveManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (GameProgress::instance == this) GameProgress::instance = nullptr;
}

// The defaults written at start are not flushed: the next flush by any operation keeps them.
void SaveManager::InitGold() {
    if (!Prefs::HasKey(KeyGold)) Prefs::SetInt(KeyGold, 0);
    mGold = Prefs::GetInt(KeyGold);
}

void SaveManager::InitMusic() {
    if (!Prefs::HasKey(KeyMusic)) Prefs::SetInt(KeyMusic, Zorvi::GamesData::DefaultMusicOn() ? 1 : 0);
    mMusic = Prefs::GetInt(KeyMusic) == 1;
}

void SaveManager::InitSound() {
    if (!Prefs::HasKey(KeySound)) Prefs::SetInt(KeySound, 1);
    mSound = Prefs::GetInt(KeySound) == 1;
}

bool SaveManager::ChangeGold(int32_t gold) {
    if (gold == 0) return true;
    int64_t total = int64_t{mGold} + gold;
    if (gold < 0 && total < 0) return false;
    // A balance near the top of the 32-bit range would wrap into a large negative number and
    // lock the player out of every paid action; it stops at the largest balance instead.
    total = std::min<int64_t>(total, std::numeric_limits<int32_t>::max());
    mGold = static_cast<int32_t>(total);
    Prefs::SetInt(KeyGold, mGold);
    Prefs::Save();
    return true;
}

void SaveManager::SetMusic(bool on) {
    mMusic = on;
    Prefs::SetInt(KeyMusic, on ? 1 : 0);
    Prefs::Save();
}

void SaveManager::SetSound(bool on) {
    mSound = on;
    Prefs::SetInt(KeySound, on ? 1 : 0);
    Prefs::Save();
}

int32_t SaveManager::GetGameLevelNum(const std::string& key) {
    const std::string k = LevelNumKey(key);
    if (!Prefs::HasKey(k)) Prefs::SetInt(k, 1);
    return Prefs::GetInt(k);
}

int32_t SaveManager::SetGameNextLevel(const std::string& key) {
    int32_t v = GetGameLevelNum(key) + 1;
    Prefs::SetInt(LevelNumKey(key), v);
    Prefs::Save();
    return v;
}

LevelResult SaveManager::SetGameLevelStarBonus(const std::string& key, int32_t levelNum, int32_t starCount) {
    // More than three stars would push the progress past 20 after wrapping, which the result
    // screen cannot show; a bad count is clamped rather than stored as it is.
    if (starCount < 0 || starCount > kMaxStarsPerLevel) {
        engine::Log::Error(engine::Str("SetGameLevelStarBonus: ", starCount, " stars for ", key, " level ",
                                       levelNum, " is out of range; counting ",
                                       std::clamp(starCount, 0, kMaxStarsPerLevel)));
        starCount = std::clamp(starCount, 0, kMaxStarsPerLevel);
    }
    const std::string starLevelKey = StarLevelKey(key, levelNum);
    const int32_t before = Prefs::GetInt(StarTotalKey(key), 0);
    const int32_t best = Prefs::GetInt(starLevelKey, 0);
    // Only stars above the level's previous best count toward the bonus.
    const int32_t sum = starCount > best ? before + (starCount - best) : before;
    const bool bonus = sum > kStarsPerBonus;
    const int32_t after = bonus ? sum - kStarsPerBonus : sum;
    const int32_t count = Prefs::GetInt(BonusTotalKey(key), 0);

    Prefs::SetInt(StarTotalKey(key), after);
    Prefs::SetInt(BonusTotalKey(key), bonus ? count + 1 : count);
    Prefs::SetInt(starLevelKey, std::max(best, starCount));
    Prefs::Save();
    return {starCount, before, after, bonus ? 1 : 0};
}

int32_t SaveManager::GetGameStarCount(const std::string& key, int32_t levelNum) const {
    return Prefs::GetInt(StarLevelKey(key, levelNum), 0);
}

int32_t SaveManager::GetGameBonusNum(const std::string& key) {
    const std::string k = BonusTotalKey(key);
    if (!Prefs::HasKey(k)) Prefs::SetInt(k, 0);
    return Prefs::GetInt(k);
}

}  // namespace App
