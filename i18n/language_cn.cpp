// Simplified Chinese texts of the app.
#include "i18n/language_tables.h"

namespace Zorvi {

// Pairs the text keys with their Simplified Chinese wording in a constant-initialized grid, ready
// before any dynamic initializer runs. Texts() indexes the grid and Find() looks keys up in that
// index. A key is matched exactly as spelled, braces included: "Level{0}" is itself the key, and
// LanguageManager fills the text found, so parameter "7" gives "第7关".
constinit const TextGrid LanguageCN::data = {{
    {"ChallengeTitle", "挑战游戏"},
    {"MiniTitle", "减压&放松"},
    {"Setting", "设置"},
    {"PrivacyPolice", "隐私政策"},
    {"UserAgreement", "用户协议"},
    {"NextLevel", "下一关"},
    {"Accept", "普通领取"},
    {"Gold*50", "50 金币"},
    {"ExtraBonus", "额外奖励"},
    {"NotEnoughGold", "金币不足"},
    {"Current:{0},Need:{1}", "当前: {0}, 需要: {1}"},
    {"GuessTheIdiom", "成语猜一猜"},
    {"UnblockPuzzleEscape", "华容道逃脱\n飞出城墙"},
    {"WoodCube", "木块"},
    {"Lotus", "莲花"},
    {"Firework", "烟花组合"},
    {"Xylophone", "小木琴"},
    {"BubbleWrap", "捏气泡"},
    {"Balance", "平衡"},
    {"PingPongCup", "乒乓入杯"},
    {"BambooWindChimes", "竹风铃"},
    {"FidgetSpinner", "指尖陀螺"},
    {"SwitchesAndButtons", "按钮&开关"},
    {"SteelBall", "铁球"},
    {"Pea", "豆子"},
    {"PsychedelicSwing", "魔幻摇摆"},
    {"FindLoveLetters", "找到情书"},
    {"SmileyBoomBoom", "笑脸弹弹弹"},
    {"Pool", "台球"},
    {"TicTacToe", "井字棋"},
    {"PopIt", "弹泡泡玩具"},
    {"FindLetterAndGetBonus", "找到信以获得奖励"},
    {"Level{0}", "第{0}关"},
    {"StartGame", "开始游戏"},
    {"SelectLevel>", "选择关卡>"},
    {"Quit", "退出"},
    {"Retry", "重试"},
    {"Hint", "提示"},
}};

const TextMap& LanguageCN::Texts() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const TextMap texts = IndexTextGrid(data);
    return texts;
}

const std::string* LanguageCN::Find(const std::string& key) {
    return FindText(Texts(), key);
}

}  // namespace Zorvi
