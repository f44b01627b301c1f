// The shell's own texts: one row per key, one column per language.
#include "app/shell_texts.h"

#include <string_view>

#include "i18n/language_manager.h"

namespace App {
namespace {

struct ShellTextRow {
    std::string_view key, us, fr, cn, jp, kr;
};

constexpr ShellTextRow kRows[] = {
    // A dashboard tile whose game is not in this build yet.
    // The dialog's close button.
    {"OK", "OK", "OK", "确定", "OK", "확인"},
    // The result screen's ribbon when the game names no level.
    {"LevelPassed", "Level passed!", "Niveau réussi !", "过关啦！", "クリア！", "레벨 통과!"},
    // The level selector's title and the mark on the level to play next.
    {"SelectLevel", "Select a level", "Choisir un niveau", "选择关卡", "レベルを選ぶ", "레벨 선택"},
    {"CurrentLevel", "Now", "En cours", "当前", "いま", "현재"},
    // The launcher's line under the app's name.
    {"Tagline", "Games · Puzzles · Relax", "Jeux · Énigmes · Détente", "游戏 · 益智 · 放松",
     "ゲーム · パズル · リラックス", "게임 · 퍼즐 · 휴식"},
    // The settings rows.
    {"Music", "Music", "Musique", "音乐", "音楽", "음악"},
    {"Sound", "Sound", "Sons", "音效", "効果音", "효과음"},
    {"Language", "Language", "Langue", "语言", "言語", "언어"},
    {"ComingSoon", "Coming soon", "Bientôt disponible", "敬请期待", "近日公開", "곧 출시 예정"},
};

std::string_view Column(const ShellTextRow& row, const std::string& region) {
    if (region == "CN") return row.cn;
    if (region == "FR") return row.fr;
    if (region == "JP") return row.jp;
    if (region == "KR") return row.kr;
    return row.us;  // "UK" shares the English texts; "ES", "IT", "RU" have none of their own
}

}  // namespace

std::string ShellText(const std::string& key) {
    const Zorvi::LanguageManager* lang = Zorvi::LanguageManager::instance;
    const std::string region = lang ? lang->GetRegion() : "US";
    for (const ShellTextRow& row : kRows)
        if (row.key == key) return std::string(Column(row, region));
    return key;
}

}  // namespace App
