// Japanese texts of the app.
#include "i18n/language_tables.h"

namespace Zorvi {

// Supplies the Japanese wording by key as a constant grid, with an index that Texts() builds when
// Find() or another caller first needs it. The rows carry text alone: i18n_Text picks the font
// face from the region, since Han characters shared with Chinese are drawn differently here.
constinit const TextGrid LanguageJP::data = {{
    {"ChallengeTitle", "チャレンジゲーム"},
    {"MiniTitle", "リラクゼーション"},
    {"Setting", "設定"},
    {"PrivacyPolice", "プライバシーポリシー"},
    {"UserAgreement", "ユーザー規約"},
    {"NextLevel", "次のレベル"},
    {"Accept", "承認"},
    {"Gold*50", "50 ゴールド"},
    {"ExtraBonus", "追加ボーナス"},
    {"NotEnoughGold", "金が足りない"},
    {"Current:{0},Need:{1}", "現在: {0}, 必要: {1}"},
    {"GuessTheIdiom", "推測イディオム"},
    {"UnblockPuzzleEscape", "パズルのブロック\n逃れる"},
    {"WoodCube", "ブロック"},
    {"Lotus", "ロータス"},
    {"Firework", "花火"},
    {"Xylophone", "木琴"},
    {"BubbleWrap", "泡をつまむ"},
    {"Balance", "バランス"},
    {"PingPongCup", "ピンポンカップ"},
    {"BambooWindChimes", "竹風鈴"},
    {"FidgetSpinner", "ハンドスピナー"},
    {"SwitchesAndButtons", "スイッチ\nボタン"},
    {"SteelBall", "鋼球"},
    {"Pea", "エンドウ"},
    {"PsychedelicSwing", "致命的な\nスイング"},
    {"FindLoveLetters", "ラブレター\nを探す"},
    {"SmileyBoomBoom", "スマイリー\nBoomBoom"},
    {"Pool", "ビリヤード"},
    {"TicTacToe", "○×ゲーム"},
    {"PopIt", "ポップバブル"},
    {"FindLetterAndGetBonus", "報酬を得るための手紙を探す"},
    {"Level{0}", "レベル {0}"},
    {"StartGame", "ゲームを始める"},
    {"SelectLevel>", "レベルを選択>"},
    {"Quit", "やめる"},
    {"Retry", "リトライ"},
    {"Hint", "ヒント"},
}};

const TextMap& LanguageJP::Texts() {
    // Reads only the constant grid above, so it does not depend on the order in which other files'
    // globals are initialized.
    static const TextMap texts = IndexTextGrid(data);
    return texts;
}

const std::string* LanguageJP::Find(const std::string& key) {
    return FindText(Texts(), key);
}

}  // namespace Zorvi
