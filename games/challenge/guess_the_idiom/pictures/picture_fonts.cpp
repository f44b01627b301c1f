// Finds the idiom pictures' font files through the platform's font lookup.
#include "games/challenge/guess_the_idiom/pictures/picture_fonts.h"

#include "engine/platform/font_files.h"

namespace GuessTheIdiom {

std::string FindFontFile(const std::string& pattern) {
    // "Family" or "Family:bold".
    auto colon = pattern.find(':');
    std::string family = pattern.substr(0, colon);
    bool bold = colon != std::string::npos && pattern.compare(colon + 1, std::string::npos, "bold") == 0;
    if (!engine::InitFontLookup()) return "";
    auto file = engine::FindFontFile(family, bold);
    return file ? file->path : "";
}

std::string FindEmojiFontFile() {
    return FindFontFile("Noto Color Emoji");
}

std::string FindTextFontFile() {
    std::string path = FindFontFile("Noto Sans CJK SC:bold");
    return path.empty() ? FindFontFile("DejaVu Sans:bold") : path;
}

}  // namespace GuessTheIdiom
