// The fonts every label draws with: Noto Sans CJK faces and Noto Color Emoji, found by the platform.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <optional>
#include <string>

#include "engine/platform/font_files.h"

namespace engine {

// Which face of the Noto Sans CJK collection draws a label: the same Han character has a
// different regional form in Chinese, Japanese and Korean, so the face follows the region.
enum class FontFace { SC, TC, JP, KR };

// "CN" -> SC, "JP" -> JP, "KR" -> KR; every other region (the Latin-script ones) -> SC.
FontFace FontFaceForRegion(const std::string& region);

// The family names asked of fontconfig. Tests pass names that do not exist to exercise the
// fallback; the app uses the defaults.
struct FontFamilies {
    std::array<std::string, 4> cjk{"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP",
                                   "Noto Sans CJK KR"};
    std::string emoji = "Noto Color Emoji";
};

class FontLibrary {
  public:
    // Finds the fonts once. Returns false when one of them is missing: an error line names the
    // Debian package to install and fontconfig's default sans stands in, so the app still runs.
    static bool Init();
    static bool Init(const FontFamilies& families);
    // Closes every opened font and drops the emoji glyphs. Get() after this initialises again.
    static void Shutdown();

    // The face at this pixel size, opened on first use. The pointer is good until the end of the
    // frame: ask again rather than keep it. nullptr only when the machine has no usable font at all.
    static TTF_Font* Get(FontFace face, int pixelSize, bool bold);
    // Each opened size holds its own copy of the face's tables (megabytes for a CJK face), and
    // labels pass through many sizes while they animate: a size nobody has asked for in
    // kUnusedSeconds is closed at the next sweep (one every kSweepSeconds), and opened again if
    // it is asked for later. Called once a frame where no one holds a font (after drawing), with
    // a clock in seconds.
    static void EndFrame(double now);
    static constexpr double kUnusedSeconds = 2.0;
    static constexpr double kSweepSeconds = 1.0;
    // Sizes currently open (emoji excluded), for tests and benchmarks.
    static size_t OpenFontCount();
    // The colour emoji font at its single bitmap strike; nullptr when it is not installed.
    static TTF_Font* Emoji();
    // One emoji (a codepoint or a whole ZWJ / flag / keycap sequence) rendered once at the strike
    // size as RGBA32 and cached; its baseline is at EmojiAscent(). nullptr without the emoji font.
    static const SDL_Surface* EmojiGlyph(const std::string& cluster);
    // The pixel size of the emoji strike and the baseline within a glyph surface.
    static constexpr int kEmojiStrikeSize = 109;
    static int EmojiAscent();

    // An installed font whose family is exactly `family`, or nothing (see FindFontFile).
    static std::optional<FontFile> Find(const std::string& family, bool bold);
    // Bumped by every Init and Shutdown, so caches of measurements know when fonts changed.
    static unsigned Generation();
};

}  // namespace engine
