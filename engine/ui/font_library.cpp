// The fonts the platform finds, a per-size font cache and the rendered emoji glyph cache.
#include "engine/ui/font_library.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// One opened face at one size and weight, and when a caller last asked for it.
struct OpenFont {
    TTF_Font* font = nullptr;   // nullptr: the file could not be opened (remembered, not retried)
    bool usedThisFrame = true;  // asked for since the last EndFrame
    double lastUsed = 0;        // EndFrame's clock when it was last seen used
};

struct State {
    bool ready = false;
    bool startedTtf = false;
    // Files per face and weight ([face][bold]); empty path = nothing usable.
    std::array<std::array<FontFile, 2>, 4> files;
    std::optional<FontFile> emojiFile;
    std::map<std::tuple<int, int, bool>, OpenFont> fonts;
    double clock = 0;      // the time EndFrame was last given
    double lastSweep = 0;  // when EndFrame last looked for sizes to close
    TTF_Font* emoji = nullptr;
    bool emojiOpenFailed = false;
    std::unordered_map<std::string, SurfacePtr> emojiGlyphs;
    unsigned generation = 0;
};

// Never destroyed: fonts must be closed by Shutdown while SDL_ttf is still up, not by a static
// destructor running after it has quit.
State& S() {
    static State* s = new State;
    return *s;
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

void CloseAll(State& s) {
    for (auto& [key, open] : s.fonts)
        if (open.font) TTF_CloseFont(open.font);
    s.fonts.clear();
    if (s.emoji) TTF_CloseFont(s.emoji);
    s.emoji = nullptr;
    s.emojiOpenFailed = false;
    s.emojiGlyphs.clear();
}

void EnsureReady() {
    if (!S().ready) FontLibrary::Init();
}

}  // namespace

FontFace FontFaceForRegion(const std::string& region) {
    if (region == "JP") return FontFace::JP;
    if (region == "KR") return FontFace::KR;
    return FontFace::SC;
}

std::optional<FontFile> FontLibrary::Find(const std::string& family, bool bold) {
    return FindFontFile(family, bold);
}

bool FontLibrary::Init() {
    return Init(FontFamilies{});
}

bool FontLibrary::Init(const FontFamilies& families) {
    State& s = S();
    if (s.ready) Shutdown();
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Error(Str("SDL_ttf could not start: ", TTF_GetError()));
            return false;
        }
        s.startedTtf = true;
    }
    if (!InitFontLookup()) Log::Error("fontconfig could not load its configuration");

    std::vector<std::string> missingCjk;
    std::optional<FontFile> fallback;
    bool fallbackLooked = false;
    for (int face = 0; face < 4; ++face) {
        const std::string& family = families.cjk[face];
        std::optional<FontFile> regular = Find(family, false);
        std::optional<FontFile> bold = Find(family, true);
        // A lighter weight standing in for bold is no better than making the regular one bold.
        if (bold && !bold->bold) bold.reset();
        if (!regular) {
            missingCjk.push_back(family);
            if (!fallbackLooked) {
                fallback = FindFontFile("sans-serif", false, false);
                fallbackLooked = true;
            }
            regular = fallback;
            bold.reset();
        }
        if (!bold && regular) bold = FontFile{regular->path, regular->index, false};
        s.files[face][0] = regular.value_or(FontFile{});
        s.files[face][1] = bold.value_or(FontFile{});
    }
    bool allFound = missingCjk.empty();
    if (!missingCjk.empty())
        Log::Error(Str("Font not found: ", Join(missingCjk),
                       ". Install the Debian package fonts-noto-cjk; using ",
                       fallback ? fallback->path : std::string("no font at all"), " meanwhile"));

    s.emojiFile = Find(families.emoji, false);
    if (!s.emojiFile) {
        allFound = false;
        Log::Error(Str("Font not found: ", families.emoji,
                       ". Install the Debian package fonts-noto-color-emoji; emoji are drawn as plain glyphs "
                       "meanwhile"));
    }
    s.ready = true;
    ++s.generation;
    return allFound;
}

void FontLibrary::Shutdown() {
    State& s = S();
    CloseAll(s);
    s.files = {};
    s.emojiFile.reset();
    s.ready = false;
    ++s.generation;
    if (s.startedTtf) {
        TTF_Quit();
        s.startedTtf = false;
    }
}

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize, bool bold) {
    EnsureReady();
    State& s = S();
    int f = std::clamp((int)face, 0, 3);
    pixelSize = std::max(pixelSize, 1);
    auto key = std::make_tuple(f, pixelSize, bold);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) {
        it->second.usedThisFrame = true;
        return it->second.font;
    }
    const FontFile& file = s.files[f][bold ? 1 : 0];
    TTF_Font* font = nullptr;
    if (!file.path.empty()) {
        font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
        if (!font)
            Log::Error(Str("Font ", file.path, " could not be opened: ", TTF_GetError()));
        else if (bold && !file.bold)
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // Failures are remembered too, so a broken file is reported once, not every frame.
    s.fonts[key] = OpenFont{font, true, s.clock};
    return font;
}

void FontLibrary::EndFrame(double now) {
    State& s = S();
    // A clock that went back (a new scene restarts it) starts every font's wait afresh.
    if (now < s.clock) {
        for (auto& [key, open] : s.fonts) open.lastUsed = now;
        s.lastSweep = now;
    }
    s.clock = now;
    for (auto& [key, open] : s.fonts)
        if (open.usedThisFrame) {
            open.usedThisFrame = false;
            open.lastUsed = now;
        }
    // Sizes fall out of use one a frame as an animation passes through them; closing them in
    // batches gives the allocator its memory back once per sweep, not once per frame.
    if (now - s.lastSweep < kSweepSeconds) return;
    s.lastSweep = now;
    bool closed = false;
    for (auto it = s.fonts.begin(); it != s.fonts.end();) {
        if (it->second.font && now - it->second.lastUsed >= kUnusedSeconds) {
            TTF_CloseFont(it->second.font);
            it = s.fonts.erase(it);
            closed = true;
        } else {
            ++it;
        }
    }
#if defined(__GLIBC__)
    // A face's tables are many small blocks, and the allocator keeps freed ones for itself unless
    // told to give them back (a millisecond or two, so once per sweep at most).
    if (closed) malloc_trim(0);
#else
    (void)closed;
#endif
}

size_t FontLibrary::OpenFontCount() {
    size_t n = 0;
    for (auto& [key, open] : S().fonts) n += open.font != nullptr;
    return n;
}

TTF_Font* FontLibrary::Emoji() {
    EnsureReady();
    State& s = S();
    if (s.emoji || s.emojiOpenFailed || !s.emojiFile) return s.emoji;
    // A bitmap font with a single strike: any size gives that strike, so ask for its own size.
    s.emoji = TTF_OpenFontIndex(s.emojiFile->path.c_str(), kEmojiStrikeSize, s.emojiFile->index);
    if (!s.emoji) {
        s.emojiOpenFailed = true;
        Log::Error(Str("Font ", s.emojiFile->path, " could not be opened: ", TTF_GetError()));
    }
    return s.emoji;
}

int FontLibrary::EmojiAscent() {
    TTF_Font* font = Emoji();
    return font ? TTF_FontAscent(font) : 0;
}

const SDL_Surface* FontLibrary::EmojiGlyph(const std::string& cluster) {
    TTF_Font* font = Emoji();
    if (!font || cluster.empty()) return nullptr;
    State& s = S();
    if (auto it = s.emojiGlyphs.find(cluster); it != s.emojiGlyphs.end()) return it->second.get();
    SurfacePtr rgba;
    if (SurfacePtr glyph{TTF_RenderUTF8_Blended(font, cluster.c_str(), SDL_Color{255, 255, 255, 255})})
        rgba.reset(SDL_ConvertSurfaceFormat(glyph.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) Log::Error(Str("Emoji ", cluster, " could not be rendered: ", TTF_GetError()));
    return s.emojiGlyphs.emplace(cluster, std::move(rgba)).first->second.get();
}

unsigned FontLibrary::Generation() {
    return S().generation;
}

}  // namespace engine
