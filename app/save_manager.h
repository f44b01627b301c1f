// The save store: gold, the music and sound switches, and each Challenge game's progress.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/game_shell.h"
#include "engine/core/component.h"

namespace App {

// Gold and the switches are mirrored in memory; per-game values are read from the preferences
// store every time. Everything is ready once the component has woken, so any Start step may use it.
class SaveManager : public engine::Component, public GameProgress {
  public:
    static inline SaveManager* instance = nullptr;

    static inline const std::string KeyMusic = "Zorvi_Music";
    static inline const std::string KeySound = "Zorvi_Sound";
    static inline const std::string KeyGold = "Zorvi_Gold";

    // A bonus is earned each time the star progress passes this.
    static constexpr int32_t kStarsPerBonus = 20;
    static constexpr int32_t kMaxStarsPerLevel = 3;

    bool mMusic = true;
    bool mSound = true;
    int32_t mGold = 0;

    void Awake() override;
    void OnDestroy() override;

    int32_t GetGold() const { return mGold; }
    // Adds (positive) or spends (negative). A spend larger than the balance fails and changes nothing.
    bool ChangeGold(int32_t gold);

    bool GetMusic() const { return mMusic; }
    void SetMusic(bool on);
    bool GetSound() const { return mSound; }
    void SetSound(bool on);

    // `key` is the game key, e.g. "ChallengeGuessTheIdiom".
    int32_t GetGameLevelNum(const std::string& key) override;
    int32_t SetGameNextLevel(const std::string& key) override;
    LevelResult SetGameLevelStarBonus(const std::string& key, int32_t levelNum, int32_t starCount) override;
    int32_t GetGameStarCount(const std::string& key, int32_t levelNum) const override;
    int32_t GetGameBonusNum(const std::string& key) override;

    void InitGold();
    void InitMusic();
    void InitSound();

    // The stored key names, so that every writer and reader agrees on them.
    static std::string LevelNumKey(const std::string& key) { return key + "_LevelNum"; }
    static std::string StarLevelKey(const std::string& key, int32_t levelNum) {
        return key + "_StarLevel_" + std::to_string(levelNum);
    }
    static std::string StarTotalKey(const std::string& key) { return key + "_StarTotal"; }
    static std::string BonusTotalKey(const std::string& key) { return key + "_BonusTotal"; }

  private:
    // Every stored number is read through its range: a value outside it (a damaged or
    // hand-edited file) would stall progress or overflow the arithmetic, so it is clamped,
    // written back and logged once. An absent key reads as `fallback`, and nothing is written.
    static int32_t ReadStored(const std::string& key, int32_t fallback, int32_t lo, int32_t hi);
};

}  // namespace App
