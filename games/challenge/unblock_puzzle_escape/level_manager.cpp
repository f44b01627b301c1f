// Puzzle progress on the shell's save store.
#include "games/challenge/unblock_puzzle_escape/level_manager.h"

#include <algorithm>

#include "app/game_shell.h"
#include "engine/core/log.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/level_pass.h"

namespace ChallengeUnblockPuzzleEscape {

// Turns the shell's stored progress into a current level and a furthest level, and the current one
// into boards and help. Level numbers count from 1; the board and the help both go through one
// clamped table index, so they work on the same level. Without a progress store both numbers start
// at 1 and the frontier cannot move.
LevelManager::LevelManager() {
    if (App::GameProgress::instance)
        mLevelNum = mLevelMax = App::GameProgress::instance->GetGameLevelNum(mKey);
}

int LevelManager::GetLevelCount() const {
    return kLevelCount;
}

int LevelManager::CurrentIndex() const {
    // A stored number outside the table (a hand-edited file) plays the nearest real level.
    int index = std::clamp(mLevelNum, 1, kLevelCount) - 1;
    // A level number of 5000 clamps to 997 and gives index 996, which differs from 4999 and is
    // logged; mLevelNum itself keeps the 5000.
    if (index != mLevelNum - 1)
        engine::Log::Error(engine::Str("LevelManager: no level ", mLevelNum, "; playing ", index + 1));
    return index;
}

BlockData LevelManager::GetLevelData() const {
    return DecodeLevel(LevelData::data[CurrentIndex()]);
}

std::vector<int> LevelManager::GetLevelHelp(const BlockData& blockData) {
    return mHelp.GetLevelHelp(LevelData::data[CurrentIndex()], blockData);
}

int LevelManager::Convert36ToInt(char chr) {
    return ChallengeUnblockPuzzleEscape::Convert36ToInt(chr);
}

bool LevelManager::CheckIsBlockBee(const Block& block, const Block& bee) {
    return ChallengeUnblockPuzzleEscape::CheckIsBlockBee(block, bee);
}

std::array<int, 4> LevelManager::BonusStar() {
    if (!App::GameProgress::instance) return {App::Rules::kStarsPerPass, 0, 0, 0};
    return App::GameProgress::instance->SetGameLevelStarBonus(mKey, mLevelNum, App::Rules::kStarsPerPass);
}

void LevelManager::NextLevel() {
    if (IsLastLevel()) return;
    int next = mLevelNum + 1;
    // Replaying level 1 with the frontier at 3 makes next 2, so only mLevelNum changes; from level
    // 3 next is 4, and both numbers take what the store returns.
    if (next > mLevelMax) {
        if (!App::GameProgress::instance) return;
        mLevelMax = mLevelNum = App::GameProgress::instance->SetGameNextLevel(mKey);
    } else {
        mLevelNum = next;
    }
}

void LevelManager::SelectLevel(std::function<void(int)> cb) {
    if (App::GameShell::instance)
        App::GameShell::instance->ShowCommonLevelSelector(mKey, kLevelCount, std::move(cb));
}

}  // namespace ChallengeUnblockPuzzleEscape
