// The one door from a game to the shell: gold, the result screen, dialogs, the level selector,
// focus maps, the host call, per-game progress, and the screen facts a game lays itself out by.
// Games include this (with the engine, i18n and app/utils.h) and nothing else of the shell.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "tv/focus_maps.h"

namespace App {

// What one finished level hands to the result screen:
// {stars earned now, star progress before, star progress after (0..20), 1 if a bonus was earned}.
using LevelResult = std::array<int32_t, 4>;

// The shared screens and the gold; the application manager implements it.
class GameShell {
  public:
    using Callback = std::function<void()>;
    using LevelSelectCallback = std::function<void(int)>;

    // The running shell, or nullptr before it started or after it went.
    static inline GameShell* instance = nullptr;

    // Adds (positive) or spends (negative) gold with the gold display's animation. A spend larger
    // than the balance fails, changes nothing and shows the shortage dialog.
    virtual bool ChangeGold(int gold) = 0;
    virtual void ShowCommonGameResult(const std::array<int, 4>& data, Callback restart, Callback nextlevel,
                                      const std::string& desc) = 0;
    virtual void HideCommonGameResult() = 0;
    virtual bool IsCommonGameResultShown() const = 0;
    virtual void ShowConfirm(const std::string& title, const std::string& desc, Callback close) = 0;
    virtual void HideConfirm() = 0;
    // `key` is the game key ("ChallengeUnblockPuzzleEscape"); the callback gets the chosen level.
    virtual void ShowCommonLevelSelector(const std::string& key, int count, LevelSelectCallback cb) = 0;
    virtual void HideCommonLevelSelector() = 0;
    // On a TV build, the first-run consent screen unless the player has already agreed.
    virtual void TryShowTVFirst() = 0;

  protected:
    ~GameShell() = default;
};

// A Challenge game's stored progress under its game key; the save store implements it.
class GameProgress {
  public:
    static inline GameProgress* instance = nullptr;

    virtual int32_t GetGameLevelNum(const std::string& key) = 0;
    virtual int32_t SetGameNextLevel(const std::string& key) = 0;
    virtual LevelResult SetGameLevelStarBonus(const std::string& key, int32_t levelNum,
                                              int32_t starCount) = 0;
    virtual int32_t GetGameStarCount(const std::string& key, int32_t levelNum) const = 0;
    virtual int32_t GetGameBonusNum(const std::string& key) = 0;

  protected:
    ~GameProgress() = default;
};

// The rules every Challenge game pays and charges by.
namespace Rules {
// Gold for a passed level (times its difficulty where a game has one).
inline constexpr int kGoldPerPass = 10;
// The price of a hint.
inline constexpr int kHintPrice = 50;
// Stars earned by a passed level.
inline constexpr int kStarsPerPass = 3;
// Gold the result screen's bonus panel pays once the star progress passes a bonus.
inline constexpr int kBonusGold = 50;
}  // namespace Rules

// Sends a call to the host activity ("LevelNum", "Challenge_NextLevel", ...) and returns its
// answer; the empty text when there is no host.
std::string CallHost(const std::string& type, const std::string& param);

// The build's device class.
bool IsLandscape();
bool IsTV();

// The design screen the UI is laid out on: 750 x 1334 in portrait, 1334 x 750 on landscape and
// TV builds.
engine::Vec2 DesignSize();

// The band at the top of the design screen that the shell's gold display and buttons take, in
// design pixels; a game keeps its play area out of it.
float TopBandPixels();

}  // namespace App
