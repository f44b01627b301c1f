// The closing message after the last level, in the languages the app speaks.
#include "games/challenge/unblock_puzzle_escape/completion_text.h"

#include <string_view>

#include "i18n/language_manager.h"

namespace ChallengeUnblockPuzzleEscape {

namespace {

struct Entry {
    std::string_view region;
    std::string_view title;
    std::string_view desc;  // "{0}" is the number of levels
};

// The shared text tables hold the shell's words; this one message is the game's own.
constexpr Entry kTexts[] = {
    {"US", "All levels cleared!",
     "You have freed the bee in all {0} levels.\nReplay any of them from Select Level."},
    {"CN", "恭喜通关！", "全部 {0} 关的小蜜蜂都已飞出！\n在「选择关卡」里可以随时重玩。"},
    {"FR", "Tous les niveaux réussis !",
     "L'abeille s'est échappée des {0} niveaux.\nRejouez-les depuis le choix des niveaux."},
    {"JP", "全ステージクリア！",
     "{0} ステージすべてでハチを逃がしました！\nステージ選択からいつでも遊べます。"},
    {"KR", "모든 레벨 완료!", "{0}개 레벨 모두 꿀벌을 구했어요!\n레벨 선택에서 다시 플레이할 수 있어요."},
};

std::string Fill(std::string_view text, int count) {
    std::string out(text);
    const size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, std::to_string(count));
    return out;
}

}  // namespace

CompletionText GetCompletionText(int levelCount) {
    std::string region =
        Zorvi::LanguageManager::instance ? Zorvi::LanguageManager::instance->GetRegion() : "US";
    const Entry* chosen = &kTexts[0];
    for (const Entry& e : kTexts)
        if (e.region == region) chosen = &e;
    return {std::string(chosen->title), Fill(chosen->desc, levelCount)};
}

}  // namespace ChallengeUnblockPuzzleEscape
