// Finds the idiom pictures' font files through fontconfig.
#include "games/challenge/guess_the_idiom/pictures/picture_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace GuessTheIdiom {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

std::string FindFontFile(const std::string& pattern) {
    if (!FcInit()) return "";
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) return "";
    FcChar8* wantedFamily = nullptr;
    std::string family;
    if (FcPatternGetString(wanted, FC_FAMILY, 0, &wantedFamily) == FcResultMatch) {
        family = Lower(reinterpret_cast<const char*>(wantedFamily));
    }
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    std::string path;
    if (match) {
        // A font lists several family names (localized ones too); any of them may be the asked one.
        bool sameFamily = family.empty();
        FcChar8* name = nullptr;
        for (int i = 0; !sameFamily && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            sameFamily = Lower(reinterpret_cast<const char*>(name)) == family;
        }
        FcChar8* file = nullptr;
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    return path;
}

std::string FindEmojiFontFile() {
    return FindFontFile("Noto Color Emoji");
}

std::string FindTextFontFile() {
    std::string path = FindFontFile("Noto Sans CJK SC:bold");
    return path.empty() ? FindFontFile("DejaVu Sans:bold") : path;
}

}  // namespace GuessTheIdiom
