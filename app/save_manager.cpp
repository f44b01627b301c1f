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

namespace {
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
int32_t SaturatingAdd(int32_t a, int32_t b) {
    return (int32_t)std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(), kMaxInt);
}
}  // namespace

int32_t SaveManager::ReadStored(const std::string& key, int32_t fallback, int32_t lo, int32_t hi) {
    if (!Prefs::HasKey(key)) return fallback;
    const int32_t stored = Prefs::GetInt(key, fallback);
    const int32_t value = std::clamp(stored, lo, hi);
    if (value != stored) {
        engine::Log::Error(engine::Str("SaveManager: stored ", key, " = ", stored, " is out of range (", lo,
                                       " to ", hi, "); using ", value));
        Prefs::SetInt(key, value);
        Prefs::Save();
    }
    return value;
}

// The defaults written at start are not flushed: the next flush by any operation keeps them.
void SaveManager::InitGold() {
    if (!Prefs::HasKey(KeyGold)) Prefs::SetInt(KeyGold, 0);
    mGold = ReadStored(KeyGold, 0, 0, kMaxInt);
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
    total = std::min<int64_t>(total, kMaxInt);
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
    return ReadStored(k, 1, 1, kMaxInt);
}

int32_t SaveManager::SetGameNextLevel(const std::string& key) {
    int32_t v = SaturatingAdd(GetGameLevelNum(key), 1);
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
    const int32_t before = ReadStored(StarTotalKey(key), 0, 0, kStarsPerBonus);
    const int32_t best = ReadStored(starLevelKey, 0, 0, kMaxStarsPerLevel);
    // Only stars above the level's previous best count toward the bonus.
    const int32_t sum = starCount > best ? before + (starCount - best) : before;
    const bool bonus = sum > kStarsPerBonus;
    const int32_t after = bonus ? sum - kStarsPerBonus : sum;
    const int32_t count = ReadStored(BonusTotalKey(key), 0, 0, kMaxInt);

    Prefs::SetInt(StarTotalKey(key), after);
    Prefs::SetInt(BonusTotalKey(key), bonus ? SaturatingAdd(count, 1) : count);
    Prefs::SetInt(starLevelKey, std::max(best, starCount));
    Prefs::Save();
    return {starCount, before, after, bonus ? 1 : 0};
}

int32_t SaveManager::GetGameStarCount(const std::string& key, int32_t levelNum) const {
    return ReadStored(StarLevelKey(key, levelNum), 0, 0, kMaxStarsPerLevel);
}

int32_t SaveManager::GetGameBonusNum(const std::string& key) {
    const std::string k = BonusTotalKey(key);
    if (!Prefs::HasKey(k)) Prefs::SetInt(k, 0);
    return ReadStored(k, 0, 0, kMaxInt);
}

}  // namespace App
