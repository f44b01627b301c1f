// The idiom game's rules on the level table and the save store.
#include "games/challenge/guess_the_idiom/game_manager.h"

#include <algorithm>
#include <string_view>

#include "app/utils.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "games/challenge/guess_the_idiom/level_offer.h"

namespace GuessTheIdiom {

GameManager* GameManager::GetInstance() {
    if (!_instance) _instance.reset(new GameManager());
    return _instance.get();
}

void GameManager::ResetForTests() {
    _instance.reset();
}

GameManager::GameManager() {
    int32_t stored = 1;
    if (App::GameProgress::instance)
        stored = App::GameProgress::instance->GetGameLevelNum(kGameKey);
    else
        engine::Log::Error("GuessTheIdiom.GameManager: the save store has not started; starting at level 1");
    // A stored number outside the table (a hand-edited or foreign store) would index past the
    // rows; play resumes at the nearest real level and the store is left as it is.
    const int32_t level = std::clamp(stored, 1, GetLevelCount());
    if (level != stored)
        engine::Log::Error(engine::Str("GuessTheIdiom.GameManager: stored level ", stored, " is outside 1..",
                                       GetLevelCount(), "; playing level ", level));
    levelNum = levelNumMax = level;
}

int32_t GameManager::GetLevelCount() const {
    return static_cast<int32_t>(IdiomData::getIdiomList().size());
}

int32_t GameManager::RowLevel() const {
    return std::clamp(levelNum, 1, GetLevelCount());
}

const IdiomRow& GameManager::Row(int32_t level) const {
    return IdiomData::getIdiomList()[static_cast<size_t>(std::clamp(level, 1, GetLevelCount()) - 1)];
}

void GameManager::ForceSetLevelNum(int32_t num) {
    const int32_t level = std::clamp(num, 1, GetLevelCount());
    if (level != num)
        engine::Log::Error(engine::Str("GuessTheIdiom.ForceSetLevelNum: level ", num, " is outside 1..",
                                       GetLevelCount(), "; using ", level));
    levelNum = level;
}

int32_t GameManager::GetBonusNum() const {
    return App::GameProgress::instance ? App::GameProgress::instance->GetGameBonusNum(kGameKey) : 0;
}

std::shared_ptr<engine::Sprite> GameManager::GetLevelImage() const {
    return engine::Resources::Load<engine::Sprite>("Games/Challenge/GuessTheIdiom/idiomsImages/" +
                                                   std::string(CurrentRow()[ColPictureId]));
}

std::string GameManager::GetLevelDiffLabel() const {
    return std::string(CurrentRow()[ColDiffLabel]);
}

int32_t GameManager::GetLevelDiffNumber() const {
    return DifficultyNumber(CurrentRow()[ColDiffLabel]);
}

std::string GameManager::GetIdiomResult() const {
    std::string idiom;
    for (const std::string& c : SplitCharacters(CurrentRow()[ColAnswer])) idiom += c;
    return idiom;
}

std::string GameManager::GetLevelHint() const {
    return std::string(CurrentRow()[ColExplanation]);
}

std::vector<std::string> GameManager::GetLevelChars() const {
    std::vector<std::string> slots = LevelOffer(IdiomData::getIdiomList(), RowLevel());
    // Each k swaps with an index strictly below it, drawn from the shared seeded source.
    for (size_t k = slots.size(); k-- > 1;) {
        const size_t r = static_cast<size_t>(App::Utils::GetRandomInt(static_cast<int>(k)));
        std::swap(slots[r], slots[k]);
    }
    return slots;
}

bool GameManager::CheckPass(const std::vector<std::string>& result) const {
    // The play screen passes one entry per answer slot; a shorter or longer list is no answer.
    const std::vector<std::string> answer = SplitCharacters(CurrentRow()[ColAnswer]);
    if (result.size() != answer.size()) return false;
    for (size_t i = 0; i < result.size(); ++i)
        if (result[i] != answer[i]) return false;
    return true;
}

App::LevelResult GameManager::BonusStar() {
    if (!App::GameProgress::instance) {
        engine::Log::Error("GuessTheIdiom.BonusStar: the save store has not started; nothing recorded");
        return {0, 0, 0, 0};
    }
    // A pass always earns three stars, hints or not.
    return App::GameProgress::instance->SetGameLevelStarBonus(kGameKey, levelNum, App::Rules::kStarsPerPass);
}

void GameManager::TestNextLevel() {
    if (IsLastLevel()) return;
    levelNum += 1;
}

void GameManager::NextLevel() {
    if (IsLastLevel()) {
        // Nothing lies beyond the table: the level and the stored number stay where they are.
        engine::Log::Info(engine::Str("GuessTheIdiom: level ", levelNum, " is the last level"));
        return;
    }
    const int32_t next = levelNum + 1;
    if (next > levelNumMax) {
        // Leaving the frontier: the store advances the stored level number.
        const int32_t stored =
            App::GameProgress::instance ? App::GameProgress::instance->SetGameNextLevel(kGameKey) : next;
        levelNumMax = levelNum = std::clamp(stored, 1, GetLevelCount());
    } else {
        levelNum = next;
    }
}

}  // namespace GuessTheIdiom
