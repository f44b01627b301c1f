// The idiom game's rules: the level being played, the characters offered, the answer check, progress.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/game_shell.h"
#include "games/challenge/guess_the_idiom/idiom_data.h"

namespace engine {
class Sprite;
}

namespace GuessTheIdiom {

// One instance for the life of the process: unloading and reloading the game keeps the level
// being played. It reads and writes progress through the save store, which must have woken first.
class GameManager {
  public:
    static inline const std::string kGameKey = "ChallengeGuessTheIdiom";

    static GameManager* GetInstance();
    // Tests only: forgets the instance, so the next GetInstance reads the store again.
    static void ResetForTests();

    int32_t levelNum = 1;     // the level being played, from 1
    int32_t levelNumMax = 1;  // the highest level reached: the stored level number

    const std::string& mKey() const { return kGameKey; }

    void ForceSetLevelNum(int32_t num);
    void ForceResetLevelNum() { levelNum = levelNumMax; }
    int32_t GetLevelNum() const { return levelNum; }
    int32_t GetLevelNumMax() const { return levelNumMax; }
    int32_t GetLevelCount() const;
    // Past the last level there is nothing to advance to: the play screen shows its completion
    // message instead of a next level.
    bool IsLastLevel() const { return levelNum >= GetLevelCount(); }
    int32_t GetBonusNum() const;

    std::shared_ptr<engine::Sprite> GetLevelImage() const;
    std::string GetLevelDiffLabel() const;
    int32_t GetLevelDiffNumber() const;
    std::string GetIdiomResult() const;
    // A new shuffle at every call: the answer's characters and 20, 24 or 28 distractors.
    std::vector<std::string> GetLevelChars() const;
    std::string GetLevelHint() const;
    // True only for the answer's characters, all of them, in order.
    bool CheckPass(const std::vector<std::string>& result) const;
    App::LevelResult BonusStar();
    void TestNextLevel();
    void NextLevel();

  private:
    GameManager();
    const IdiomRow& Row(int32_t level) const;
    const IdiomRow& CurrentRow() const { return Row(levelNum); }
    // The level whose row is used: levelNum kept inside the table.
    int32_t RowLevel() const;

    static inline std::unique_ptr<GameManager> _instance;
};

}  // namespace GuessTheIdiom
