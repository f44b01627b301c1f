// Tests of the five text tables against a separately typed copy, and of the TV privacy text.
#include "i18n/language_tables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "i18n/privacy_text.h"

namespace {

using Zorvi::TextGrid;
using Zorvi::TextMap;

// Every text of every language, one row per key, typed apart from the tables themselves so that
// a slip in either shows up as a mismatch.
struct ExpectedRow {
    // Compared with the key column of all five grids, so one list of keys serves every language.
    const char* key;
    const char* us;
    const char* cn;
    const char* fr;
    const char* jp;
    const char* kr;
};

// clang-format off
const ExpectedRow kExpected[] = {
    {"ChallengeTitle", "Challenge Game", "挑战游戏", "Jeu de défi", "チャレンジゲーム", "챌린지 게임"},
    {"MiniTitle", "Antistress&Relaxation", "减压&放松", "AntiStress&Relaxation", "リラクゼーション", "안티 스트레스"},
    {"Setting", "Setting", "设置", "Réglage", "設定", "Setting"},
    {"PrivacyPolice", "Privacy Policy", "隐私政策", "Politique de confidentialité", "プライバシーポリシー", "프라이버시 경찰"},
    {"UserAgreement", "User Agreement", "用户协议", "Accord de l'utilisateur", "ユーザー規約", "사용자 계약"},
    {"NextLevel", "Next Level", "下一关", "Niveau Suivant", "次のレベル", "다음 레벨"},
    {"Accept", "Accept", "普通领取", "J'accepte", "承認", "수용하다"},
    {"Gold*50", "50 Gold", "50 金币", "50 Or", "50 ゴールド", "50 금"},
    {"ExtraBonus", "Extra Bonus", "额外奖励", "Bonus Supplémentaire", "追加ボーナス", "추가 보너스"},
    {"NotEnoughGold", "Not Enough Gold", "金币不足", "Pas assez d'or", "金が足りない", "금이 부족하다"},
    {"Current:{0},Need:{1}", "Current: {0}, Need: {1}", "当前: {0}, 需要: {1}", "Courant: {0}, Besoin: {1}", "現在: {0}, 必要: {1}", "현재의: {0}, 필요: {1}"},
    {"GuessTheIdiom", "Guess\nThe Idiom", "成语猜一猜", "Devinez\nl'idiome", "推測イディオム", "관용구 추측"},
    {"UnblockPuzzleEscape", "Unblock Puzzle\nEscape", "华容道逃脱\n飞出城墙", "Débloquer le\ncasse-tête", "パズルのブロック\n逃れる", "퍼즐차단 해제\n탈출하다"},
    {"WoodCube", "Wood Cube", "木块", "Cube en bois", "ブロック", "차단하다"},
    {"Lotus", "Lotus", "莲花", "Lotus", "ロータス", "로터스"},
    {"Firework", "Firework", "烟花组合", "Feu d'artifice", "花火", "불꽃"},
    {"Xylophone", "Xylophone", "小木琴", "Xylophone", "木琴", "목금"},
    {"BubbleWrap", "BubbleWrap", "捏气泡", "Papier bulle", "泡をつまむ", "핀치 거품"},
    {"Balance", "Balance", "平衡", "Équilibre", "バランス", "균형"},
    {"PingPongCup", "PingPong\nCup", "乒乓入杯", "PingPong\nCoupe", "ピンポンカップ", "탁구 컵"},
    {"BambooWindChimes", "Bamboo\nWind Chimes", "竹风铃", "Carillons\néoliens", "竹風鈴", "매단 장식물"},
    {"FidgetSpinner", "Fidget\nSpinner", "指尖陀螺", "Fidget\nSpinner", "ハンドスピナー", "피젯 스피너"},
    {"SwitchesAndButtons", "Switches\nButtons", "按钮&开关", "Commutateurs\nBoutons", "スイッチ\nボタン", "스위치&단추"},
    {"SteelBall", "Steel Ball", "铁球", "Bille d'acier", "鋼球", "강철 공"},
    {"Pea", "Pea", "豆子", "Pois", "エンドウ", "완두콩"},
    {"PsychedelicSwing", "Psychedelic\nSwing", "魔幻摇摆", "Balançoire\npsychédélique", "致命的な\nスイング", "매직 스윙"},
    {"FindLoveLetters", "Find Letters", "找到情书", "Trouver\nune lettre", "ラブレター\nを探す", "러브레터 찾기"},
    {"SmileyBoomBoom", "Smiley\nBoomBoom", "笑脸弹弹弹", "Smiley\nBoomBoom", "スマイリー\nBoomBoom", "스마일리붐붐"},
    {"Pool", "Pool Table", "台球", "Billard", "ビリヤード", "당구"},
    {"TicTacToe", "Tic-Tac-Toe", "井字棋", "Tic-Tac-Toe", "○×ゲーム", "틱택토"},
    {"PopIt", "Pop Toy", "弹泡泡玩具", "Éclate-le", "ポップバブル", "팝 거품"},
    {"FindLetterAndGetBonus", "Find The Letter To Get The Reward", "找到信以获得奖励", "Trouvez la lettre pour obtenir la récompense", "報酬を得るための手紙を探す", "편지 찾기 및 보너스 받기"},
    {"Level{0}", "Level {0}", "第{0}关", "Niveau {0}", "レベル {0}", "수준 {0}"},
    {"StartGame", "Start Game", "开始游戏", "Démarrer jeu", "ゲームを始める", "게임을 시작하다"},
    {"SelectLevel>", "Select Level>", "选择关卡>", "Choisir le niveau>", "レベルを選択>", "레벨 선택>"},
    {"Quit", "Quit", "退出", "Quitter", "やめる", "그만두 다"},
    {"Retry", "Retry", "重试", "Réessayez", "リトライ", "다시 해 보다"},
    {"Hint", "Hint", "提示", "Indice", "ヒント", "힌트"},
};
// clang-format on

struct Language {
    const char* name;
    // A reference to the grid itself, so the checks read the real table rather than a copy.
    const TextGrid& data;
    // The five table classes share no base class. Plain pointers to their static functions let one
    // loop treat them alike.
    const TextMap& (*texts)();
    const std::string* (*find)(const std::string&);
    // Selects the column of ExpectedRow that belongs to this language: with &ExpectedRow::fr,
    // `expected.*language.column` on the "Quit" row reads "Quitter".
    const char* ExpectedRow::*column;
};

// UK has no entry because it shares the US grid; RegionCodesPickTheirTable covers it. The loops
// below visit only what is listed here, so a new language needs an entry as well as a column in
// ExpectedRow.
const Language kLanguages[] = {
    {"US", Zorvi::LanguageUS::data, Zorvi::LanguageUS::Texts, Zorvi::LanguageUS::Find, &ExpectedRow::us},
    {"CN", Zorvi::LanguageCN::data, Zorvi::LanguageCN::Texts, Zorvi::LanguageCN::Find, &ExpectedRow::cn},
    {"FR", Zorvi::LanguageFR::data, Zorvi::LanguageFR::Texts, Zorvi::LanguageFR::Find, &ExpectedRow::fr},
    {"JP", Zorvi::LanguageJP::data, Zorvi::LanguageJP::Texts, Zorvi::LanguageJP::Find, &ExpectedRow::jp},
    {"KR", Zorvi::LanguageKR::data, Zorvi::LanguageKR::Texts, Zorvi::LanguageKR::Find, &ExpectedRow::kr},
};

// The "{0}", "{1}", ... placeholders of a text, as a set.
std::set<std::string> Placeholders(std::string_view text) {
    // Static, so the pattern is compiled once and not for every cell. Only digits between braces
    // match; "{}" or "{name}" would not be found.
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::set<std::string> found;
    // The regex iterator works on std::string iterators and refers back into the string it walks,
    // so this copy has to outlive the loop.
    std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        // Being a set, the result ignores order and repetition: a translation may put {1} before
        // {0}, but may not drop or add one.
        found.insert(it->str());
    }
    return found;
}

// A text in another encoding than UTF-8 would draw as garbage on screen.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Plain char may be signed, which would make every byte from 0x80 up negative and let it
        // pass the `< 0x80` test as ASCII.
        const auto lead = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the length of the character: 0xC3 >> 5 is 0x6, so
        // two bytes; 0xE4 >> 4 is 0xE, so three. A continuation byte such as 0x80 fits no case and
        // gives 0.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // Must come before the loop below, which reads up to s[i + length - 1]. A three-byte lead
        // at index 5 of a 6-byte text gives 5 + 3 = 8 > 6 and is rejected as cut short.
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            // Each byte after the lead must have the form 10xxxxxx; the mask 0xC0 keeps just those
            // top two bits.
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        // Steps over the whole character, so the next byte examined has to be a lead byte again.
        i += length;
    }
    return true;
}

TEST(LanguageTables, EveryCellMatchesTheTypedCopyInRowOrder) {
    // Stops the test on a mismatch, because the loop uses the length of kExpected to index the
    // grids.
    ASSERT_EQ(std::size(kExpected), Zorvi::kTextRowCount);
    for (const Language& language : kLanguages) {
        for (std::size_t row = 0; row < std::size(kExpected); ++row) {
            const ExpectedRow& expected = kExpected[row];
            // Names the cell in any failure, with rows counted from 1, for example "FR row 3
            // Setting".
            SCOPED_TRACE(std::string(language.name) + " row " + std::to_string(row + 1) + " " + expected.key);
            EXPECT_EQ(language.data[row].key, std::string_view(expected.key));
            EXPECT_EQ(language.data[row].text, std::string_view(expected.*language.column));
        }
    }
}

// Checks uniqueness on the US grid alone; the row-by-row comparison then carries that result over
// to the other languages.
TEST(LanguageTables, AllTablesHaveTheSameUniqueKeysInTheSameOrder) {
    const TextGrid& us = Zorvi::LanguageUS::data;
    std::set<std::string_view> usKeys;
    for (const Zorvi::TextRow& row : us) usKeys.insert(row.key);
    // The set drops repeats, so 38 rows with one key used twice would leave 37 entries.
    EXPECT_EQ(usKeys.size(), us.size()) << "a key appears twice";

    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        for (std::size_t row = 0; row < us.size(); ++row) {
            EXPECT_EQ(language.data[row].key, us[row].key) << "row " << row + 1;
        }
    }
}

TEST(LanguageTables, FindAndTextsAgreeWithTheGrid) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        // Indexing skips a key that is already in the map, so equal sizes show that no row was
        // lost on the way from grid to map.
        EXPECT_EQ(language.texts().size(), language.data.size());
        for (const Zorvi::TextRow& row : language.data) {
            const std::string* text = language.find(std::string(row.key));
            // An ASSERT, since the next check dereferences the pointer.
            ASSERT_NE(text, nullptr) << row.key;
            EXPECT_EQ(*text, row.text);
        }
        // Keys are exact: other case, a stray blank or a key without a row find nothing.
        for (const char* missing : {"hint", "Hint ", "LEVEL{0}", "WeighingScale", ""}) {
            // The literal becomes a temporary std::string for the call, so the lookup compares
            // characters, not addresses.
            EXPECT_EQ(language.find(missing), nullptr) << '"' << missing << '"';
        }
    }
}

TEST(LanguageTables, EveryTranslationKeepsThePlaceholdersOfTheEnglishText) {
    const TextGrid& us = Zorvi::LanguageUS::data;
    for (std::size_t row = 0; row < us.size(); ++row) {
        // Rows are paired by index alone, which relies on the shared key order that
        // AllTablesHaveTheSameUniqueKeysInTheSameOrder checks.
        const std::set<std::string> wanted = Placeholders(us[row].text);
        for (const Language& language : kLanguages) {
            EXPECT_EQ(Placeholders(language.data[row].text), wanted)
                << language.name << " " << us[row].key << ": " << language.data[row].text;
        }
    }
    // The two texts that take parameters really have them, so the check above is not vacuous.
    EXPECT_EQ(Placeholders(*Zorvi::LanguageUS::Find("Current:{0},Need:{1}")),
              (std::set<std::string>{"{0}", "{1}"}));
    EXPECT_EQ(Placeholders(*Zorvi::LanguageUS::Find("Level{0}")), std::set<std::string>{"{0}"});
}

TEST(LanguageTables, TextsAreUtf8WithRealLineBreaks) {
    for (const Language& language : kLanguages) {
        for (const Zorvi::TextRow& row : language.data) {
            EXPECT_TRUE(IsValidUtf8(row.text)) << language.name << " " << row.key;
            // A doubly escaped "\\n" would show a backslash on the tile instead of wrapping.
            EXPECT_EQ(row.text.find('\\'), std::string_view::npos) << language.name << " " << row.key;
        }
    }
    // The line break is one character here, making the text 5 + 1 + 9 = 15 long; an escaped one
    // would make it 16 and fail.
    EXPECT_EQ(*Zorvi::LanguageUS::Find("GuessTheIdiom"), "Guess\nThe Idiom");
    EXPECT_EQ(*Zorvi::LanguageCN::Find("UnblockPuzzleEscape"), "华容道逃脱\n飞出城墙");
}

TEST(LanguageTables, RegionCodesPickTheirTable) {
    struct Case {
        const char* region;
        const TextGrid* data;
        const TextMap& (*texts)();
    };
    const Case cases[] = {
        {"US", &Zorvi::LanguageUS::data, Zorvi::LanguageUS::Texts},
        {"UK", &Zorvi::LanguageUS::data, Zorvi::LanguageUS::Texts},
        {"FR", &Zorvi::LanguageFR::data, Zorvi::LanguageFR::Texts},
        {"CN", &Zorvi::LanguageCN::data, Zorvi::LanguageCN::Texts},
        {"JP", &Zorvi::LanguageJP::data, Zorvi::LanguageJP::Texts},
        {"KR", &Zorvi::LanguageKR::data, Zorvi::LanguageKR::Texts},
        // Regions with only a flag, and codes that are not regions at all.
        {"ES", nullptr, nullptr},
        {"IT", nullptr, nullptr},
        {"RU", nullptr, nullptr},
        {"uk", nullptr, nullptr},
        {"Us", nullptr, nullptr},
        {"USA", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("region \"") + c.region + "\"");
        // Compares addresses, not contents: UK has to return the very same grid object as US, and
        // an equal copy would fail.
        EXPECT_EQ(Zorvi::RegionData(c.region), c.data);
        // Texts() returns a reference to one map that lives on between calls, so its address can
        // be compared. The null check keeps regions without a table from calling through a null
        // pointer.
        EXPECT_EQ(Zorvi::RegionTexts(c.region), c.texts ? &c.texts() : nullptr);
    }
}

TEST(PrivacyText, EachLanguageHasItsOwnTextWithTheContactAddress) {
    std::set<std::string> seen;
    // UK is left out on purpose: its text equals the US one and would fail the uniqueness check
    // below.
    for (const char* region : {"US", "CN", "FR", "JP", "KR"}) {
        SCOPED_TRACE(region);
        const std::string& text = Zorvi::PrivacyText(region);
        EXPECT_TRUE(IsValidUtf8(text));
        EXPECT_NE(text.find("privacy@zorvi.app"), std::string::npos);
        // Short paragraphs make the page readable a scroll step at a time.
        EXPECT_NE(text.find("\n\n"), std::string::npos);
        // insert() reports false for a text already seen. As an unlisted region falls back to
        // English and US comes first, a translation missing from the list is caught here.
        EXPECT_TRUE(seen.insert(text).second) << "same text as another language";
    }
    // The loop above would still pass if two translations were swapped; looking for each heading
    // in its own language ties the text to its region.
    EXPECT_NE(Zorvi::PrivacyText("CN").find("隐私政策"), std::string::npos);
    EXPECT_NE(Zorvi::PrivacyText("FR").find("Politique de confidentialité"), std::string::npos);
    EXPECT_NE(Zorvi::PrivacyText("JP").find("プライバシーポリシー"), std::string::npos);
    EXPECT_NE(Zorvi::PrivacyText("KR").find("개인정보 처리방침"), std::string::npos);
}

TEST(PrivacyText, UkAndRegionsWithoutATranslationReadEnglish) {
    const std::string& english = Zorvi::PrivacyText("US");
    // rfind with position 0 can match only at the very start, so this is a "starts with" test. It
    // is an ASSERT because every comparison below uses this text as its reference.
    ASSERT_EQ(english.rfind("Privacy Policy", 0), 0u);
    // UK has its own entry in the list, while the others match none and reach the fallback. "cn"
    // shows that codes are case-sensitive: it reads English, not Chinese.
    for (const char* region : {"UK", "ES", "IT", "RU", "cn", "", "XX"}) {
        // Compares contents, as UK holds its own std::string copy of the English text.
        EXPECT_EQ(Zorvi::PrivacyText(region), english) << '"' << region << '"';
    }
}

}  // namespace
