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
