// idiom_sheet: draws every idiom picture onto contact sheets (PNG), or a single picture, for review.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "games/challenge/guess_the_idiom/pictures/idiom_picture.h"
#include "games/challenge/guess_the_idiom/pictures/idiom_pictures.h"
#include "games/challenge/guess_the_idiom/pictures/picture_fonts.h"

using namespace GuessTheIdiom;

namespace {

// Pictures are rendered in memory and saved as PNG, with no window involved. main reads the
// options, makes the target folder, starts SDL and opens the fonts, then calls WriteOne when --one
// was given and WriteSheets otherwise. Both borrow the same Fonts object, which has to be gone
// before SDL_ttf shuts down. The exit code is 0 on success, 1 when a folder, font, picture or file
// failed, and 2 for wrong arguments.
void Usage() {
    std::fprintf(stderr,
                 "usage: idiom_sheet [--out DIR] [--size PX] [--per-sheet N] [--cols N] [--first LEVEL]\n"
                 "                   [--last LEVEL] [--levels L,L,...]\n"
                 "       idiom_sheet --one ID OUT.png [--size PX]\n"
                 "Contact sheets are written as DIR/idiom_sheet_1.png, ... (default: 42 pictures of\n"
                 "256 px each, 7 columns, id and level under each); --levels draws only the levels listed;\n"
                 "--one writes one picture (560 px). DIR and the folder of OUT.png are made if missing.\n");
}

// Owns its fonts and closes those that were opened, so a partly failed OpenFonts needs no cleanup
// of its own. Pass it by reference: a copy would close the same fonts again.
struct Fonts {
    TTF_Font* mEmoji = nullptr;
    TTF_Font* mText = nullptr;
    TTF_Font* mLabel = nullptr;
    ~Fonts() {
        for (TTF_Font* f : {mEmoji, mText, mLabel}) {
            if (f) TTF_CloseFont(f);
        }
    }
};

bool OpenFonts(Fonts& fonts) {
    std::string emoji = FindEmojiFontFile();
    if (emoji.empty()) {
        std::fprintf(stderr, "idiom_sheet: Noto Color Emoji not found (install fonts-noto-color-emoji)\n");
        return false;
    }
    std::string text = FindTextFontFile();
    if (text.empty()) {
        std::fprintf(stderr,
                     "idiom_sheet: no bold sans found (install fonts-noto-cjk or fonts-dejavu-core)\n");
        return false;
    }
    fonts.mEmoji = TTF_OpenFont(emoji.c_str(), 109);
    // The text file is opened twice because the pictures and the captions need different sizes at
    // the same time.
    fonts.mText = TTF_OpenFont(text.c_str(), 128);
    fonts.mLabel = TTF_OpenFont(text.c_str(), 20);
    if (!fonts.mEmoji || !fonts.mText || !fonts.mLabel) {
        std::fprintf(stderr, "idiom_sheet: cannot open fonts: %s\n", TTF_GetError());
        return false;
    }
    return true;
}

// The surface belongs to this function once rendered and is freed whether or not saving worked.
// IMG_SavePNG returns 0 on success.
int WriteOne(const std::string& id, const std::string& out, int size, const Fonts& fonts) {
    SDL_Surface* picture = RenderIdiomPicture(id, size, PictureFonts{fonts.mEmoji, fonts.mText});
    if (!picture) return 1;
    int rc = IMG_SavePNG(picture, out.c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "idiom_sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    SDL_FreeSurface(picture);
    return rc;
}

int WriteSheets(const std::string& dir, int size, int perSheet, int cols, int first, int last,
                const std::set<int>& only, const Fonts& fonts) {
    // These pointers are used after the loop, so the container behind IdiomPictures() has to
    // outlive it.
    std::vector<const IdiomPicture*> chosen;
    for (const IdiomPicture& p : IdiomPictures()) {
        // The range and the list both apply: --levels 5 with --first 10 selects nothing. An empty
        // list means no restriction.
        if (p.mLevel >= first && p.mLevel <= last && (only.empty() || only.count(p.mLevel)))
            chosen.push_back(&p);
    }
    const int gap = 10, label = 30;
    // Rounded up, so a partly filled sheet counts: 100 pictures at 42 per sheet give 3 sheets, the
    // last with 16. With nothing chosen there are no sheets and the result is 0.
    int sheets = (int(chosen.size()) + perSheet - 1) / perSheet;
    int rc = 0;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        int begin = sheet * perSheet;
        int count = std::min(perSheet, int(chosen.size()) - begin);
        int rows = (count + cols - 1) / cols;
        // Each cell carries one gap, and the extra one closes the far edge. A full default sheet
        // has 6 rows, so it is 7 * 266 + 10 = 1872 wide and 6 * 296 + 10 = 1786 high. The width
        // follows the column count even when fewer pictures are left.
        int width = cols * (size + gap) + gap, height = rows * (size + label + gap) + gap;
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!page) return 1;
        SDL_FillRect(page, nullptr, SDL_MapRGB(page->format, 40, 40, 48));
        for (int i = 0; i < count; ++i) {
            const IdiomPicture& p = *chosen[begin + i];
            // With the defaults, picture 9 of a sheet falls in column 2 of row 1, at x = 10 + 2 *
            // 266 = 542 and y = 10 + 296 = 306.
            int x = gap + (i % cols) * (size + gap), y = gap + (i / cols) * (size + label + gap);
            if (SDL_Surface* picture = RenderPicture(p, size, PictureFonts{fonts.mEmoji, fonts.mText})) {
                SDL_Rect at{x, y, size, size};
                SDL_BlitSurface(picture, nullptr, page, &at);
                SDL_FreeSurface(picture);
            } else {
                // A picture that fails leaves its cell blank but still captioned; the remaining
                // ones are drawn, and the exit code reports the failure.
                rc = 1;
            }
            std::string caption = "L" + std::to_string(p.mLevel) + "   #" + p.mId;
            if (SDL_Surface* text =
                    TTF_RenderUTF8_Blended(fonts.mLabel, caption.c_str(), {235, 235, 235, 255})) {
                // Centred under the picture; a caption wider than the cell sticks out equally on
                // both sides.
                SDL_Rect at{x + (size - text->w) / 2, y + size + 2, text->w, text->h};
                SDL_BlitSurface(text, nullptr, page, &at);
                SDL_FreeSurface(text);
            }
        }
        std::string out = dir + "/idiom_sheet_" + std::to_string(sheet + 1) + ".png";
        if (IMG_SavePNG(page, out.c_str()) != 0) {
            std::fprintf(stderr, "idiom_sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
            rc = 1;
        } else {
            std::printf("%s: %d pictures\n", out.c_str(), count);
        }
        SDL_FreeSurface(page);
    }
    return rc;
}

// The folder a picture or sheet goes into, made when it does not exist yet.
bool MakeFolder(const std::filesystem::path& dir) {
    // A bare file name has no parent path, which means the current folder.
    if (dir.empty()) return true;
    // With an error code the call reports failure here instead of throwing. A folder that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "idiom_sheet: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// Accepts whole numbers from 1 to 100000 and leaves `out` untouched otherwise. Empty text parses
// as 0 and is refused by the lower bound, which also keeps zero out of the divisions by perSheet
// and cols.
bool ParseInt(const char* s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!end || *end || v < 1 || v > 100000) return false;
    out = int(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = ".", oneId, oneOut;
    // Size 0 means not given, which ParseInt cannot produce, so each mode can apply its own
    // default later. The default for last is the highest number ParseInt accepts.
    int size = 0, perSheet = 42, cols = 7, first = 1, last = 100000;
    std::set<int> only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--one" && i + 2 < argc) {
            oneId = argv[++i];
            oneOut = argv[++i];
        } else if (a == "--levels" && hasValue) {
            std::string list = argv[++i];
            // Running while start equals the size makes a trailing comma count as an empty item:
            // "3," reads 3, then an empty text that ParseInt refuses. "3,5" ends with start at 4,
            // past its size of 3.
            for (size_t start = 0; start <= list.size();) {
                size_t comma = std::min(list.find(',', start), list.size());
                int level = 0;
                if (!ParseInt(list.substr(start, comma - start).c_str(), level)) {
                    Usage();
                    return 2;
                }
                only.insert(level);
                start = comma + 1;
            }
        } else if (a == "--out" && hasValue) {
            dir = argv[++i];
        } else if ((a == "--size" && hasValue && ParseInt(argv[++i], size)) ||
                   (a == "--per-sheet" && hasValue && ParseInt(argv[++i], perSheet)) ||
                   (a == "--cols" && hasValue && ParseInt(argv[++i], cols)) ||
                   (a == "--first" && hasValue && ParseInt(argv[++i], first)) ||
                   (a == "--last" && hasValue && ParseInt(argv[++i], last))) {
        } else {
            // Reached for an unknown option, a missing value or a number ParseInt refused. In the
            // last case i has already moved on, which does not matter because the program ends
            // here.
            Usage();
            return 2;
        }
    }
    if (!MakeFolder(oneId.empty() ? std::filesystem::path(dir) : std::filesystem::path(oneOut).parent_path()))
        return 1;
    // Lets the tool run without a display. It has to be set before SDL_Init, which chooses the
    // video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "idiom_sheet: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 1;
    {
        // The enclosing block ends the fonts' life before TTF_Quit; closing them afterwards would
        // use a library already shut down.
        Fonts fonts;
        if (OpenFonts(fonts)) {
            rc = oneId.empty() ? WriteSheets(dir, size ? size : 256, perSheet, cols, first, last, only, fonts)
                               : WriteOne(oneId, oneOut, size ? size : 560, fonts);
        }
    }
    TTF_Quit();
    SDL_Quit();
    return rc;
}
