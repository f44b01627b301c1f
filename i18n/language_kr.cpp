// Korean texts of the app.
#include "i18n/language_tables.h"

namespace Zorvi {

// Gives the Korean wording by key, stored as constant data and looked up by Find() through the
// index from Texts(). Placeholders are replaced by number, not by position, so a text may put
// "{1}" before "{0}" if the sentence needs it; "수준 {0}" with "7" reads "수준 7".
constinit const TextGrid LanguageKR::data = {{
    {"ChallengeTitle", "챌린지 게임"},
    {"MiniTitle", "안티 스트레스"},
    {"Setting", "Setting"},
    {"PrivacyPolice", "프라이버시 경찰"},
    {"UserAgreement", "사용자 계약"},
    {"NextLevel", "다음 레벨"},
    {"Accept", "수용하다"},
    {"Gold*50", "50 금"},
    {"ExtraBonus", "추가 보너스"},
    {"NotEnoughGold", "금이 부족하다"},
    {"Current:{0},Need:{1}", "현재의: {0}, 필요: {1}"},
    {"GuessTheIdiom", "관용구 추측"},
    {"UnblockPuzzleEscape", "퍼즐차단 해제\n탈출하다"},
    {"WoodCube", "차단하다"},
    {"Lotus", "로터스"},
    {"Firework", "불꽃"},
    {"Xylophone", "목금"},
    {"BubbleWrap", "핀치 거품"},
    {"Balance", "균형"},
    {"PingPongCup", "탁구 컵"},
    {"BambooWindChimes", "매단 장식물"},
    {"FidgetSpinner", "피젯 스피너"},
    {"SwitchesAndButtons", "스위치&단추"},
    {"SteelBall", "강철 공"},
    {"Pea", "완두콩"},
    {"PsychedelicSwing", "매직 스윙"},
    {"FindLoveLetters", "러브레터 찾기"},
    {"SmileyBoomBoom", "스마일리붐붐"},
    {"Pool", "당구"},
    {"TicTacToe", "틱택토"},
    {"PopIt", "팝 거품"},
    {"FindLetterAndGetBonus", "편지 찾기 및 보너스 받기"},
    {"Level{0}", "수준 {0}"},
    {"StartGame", "게임을 시작하다"},
    {"SelectLevel>", "레벨 선택>"},
    {"Quit", "그만두 다"},
    {"Retry", "다시 해 보다"},
    {"Hint", "힌트"},
}};

const TextMap& LanguageKR::Texts() {
    // Later calls return this same map; LanguageManager::Init builds separate maps of its own from
    // the grids it is given.
    static const TextMap texts = IndexTextGrid(data);
    return texts;
}

const std::string* LanguageKR::Find(const std::string& key) {
    return FindText(Texts(), key);
}

}  // namespace Zorvi
