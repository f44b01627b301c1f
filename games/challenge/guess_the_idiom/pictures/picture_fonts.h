// Finds the font files the idiom pictures are designed for, through fontconfig.
#pragma once

#include <string>

namespace GuessTheIdiom {

// The file of the font that fontconfig matches for `pattern` (such as "DejaVu Sans:bold"), or ""
// when the match is a fallback of another family: fontconfig always answers with some font, and a
// substitute for the emoji font would draw nothing but boxes.
std::string FindFontFile(const std::string& pattern);

// Noto Color Emoji (Debian package fonts-noto-color-emoji), or "".
std::string FindEmojiFontFile();

// A bold sans for digits: Noto Sans CJK SC Bold, else DejaVu Sans Bold, or "".
std::string FindTextFontFile();

}  // namespace GuessTheIdiom
