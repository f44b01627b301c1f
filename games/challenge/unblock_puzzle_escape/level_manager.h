// Progress of the sliding-block puzzle: the level being played, the frontier, stars and help.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/block_data.h"
#include "games/challenge/unblock_puzzle_escape/level_help.h"

namespace ChallengeUnblockPuzzleEscape {

class LevelManager {
  public:
    // Reads the stored level number of the game once (1, and stored, on a first start).
    LevelManager();

    int GetLevelNum() const { return mLevelNum; }
    void SetLevelNum(int num) { mLevelNum = num; }
    void ResetLevelNum2Max() { mLevelNum = mLevelMax; }
    int GetLevelMax() const { return mLevelMax; }
    int GetLevelCount() const;
    // The last level is passed: there is no next one to play.
    bool IsLastLevel() const { return mLevelNum >= GetLevelCount(); }

    // A fresh board of the current level.
    BlockData GetLevelData() const;
    // The next help move for the board: {block, target column, target row, direction}, or empty.
    std::vector<int> GetLevelHelp(const BlockData& blockData);
    static int Convert36ToInt(char chr);
    static bool CheckIsBlockBee(const Block& block, const Block& bee);

    // Records 3 stars for the level; the result record for the result screen.
    std::array<int, 4> BonusStar();
    // Moves to the next level, storing it only when leaving the frontier. After the last level
    // the level stays at the last one: the table ends there.
    void NextLevel();
    // Opens the shared level selector; `cb` receives the chosen level.
    void SelectLevel(std::function<void(int)> cb);

    int mLevelNum = 1;
    int mLevelMax = 1;
    const std::string mKey = "ChallengeUnblockPuzzleEscape";

  private:
    int CurrentIndex() const;
    LevelHelp mHelp;
};

}  // namespace ChallengeUnblockPuzzleEscape
