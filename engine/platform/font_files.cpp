// Font file lookup through fontconfig. Depends on nothing else of the engine, so the offline
// picture tools can link it alone.
#include "engine/platform/font_files.h"

#include <fontconfig/fontconfig.h>

namespace engine {

bool InitFontLookup() {
    return FcInit();
}

std::optional<FontFile> FindFontFile(const std::string& family, bool bold, bool exactFamily) {
    FcPattern* pat = FcPatternCreate();
    if (!pat) return std::nullopt;
    FcPatternAddString(pat, FC_FAMILY, (const FcChar8*)family.c_str());
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return std::nullopt;
    std::optional<FontFile> found;
    // A font lists several family names (localised ones too); any of them may be the asked one.
    bool familyOk = !exactFamily;
    FcChar8* name = nullptr;
    for (int i = 0; !familyOk && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        familyOk = FcStrCmpIgnoreCase(name, (const FcChar8*)family.c_str()) == 0;
    FcChar8* file = nullptr;
    if (familyOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file && *file) {
        FontFile f;
        f.path = (const char*)file;
        int index = 0, weight = FC_WEIGHT_REGULAR;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) f.index = index;
        if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
            f.bold = weight >= FC_WEIGHT_DEMIBOLD;
        found = f;
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace engine
