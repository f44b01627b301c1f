// Where the fonts are: font files found through fontconfig on the desktop. A phone build
// bundles its fonts with the package and answers here from that list; callers do not change.
#pragma once

#include <optional>
#include <string>

namespace engine {

// A font file: a collection (.ttc) holds several faces, chosen by index.
struct FontFile {
    std::string path;
    int index = 0;
    bool bold = false;  // false when only a lighter weight exists (bold is then synthesised)
};

// Loads the system's font configuration; false when it cannot.
bool InitFontLookup();

// The installed font of `family` at regular or bold weight. With `exactFamily`, nothing unless
// the family itself is installed (fontconfig always answers with its nearest substitute, and a
// substitute for the emoji font would draw only boxes); without, the best match for the name,
// as for a generic family such as "sans-serif".
std::optional<FontFile> FindFontFile(const std::string& family, bool bold, bool exactFamily = true);

}  // namespace engine
