// Finds the font files the idiom pictures are designed for.
#pragma once

#include <string>

namespace GuessTheIdiom {

// The file of the font `pattern` names ("DejaVu Sans" or "DejaVu Sans:bold"), or "" when that
// family is not installed: a substitute for the emoji font would draw nothing but boxes.
std::string FindFontFile(const std::string& pattern);

// Noto Color Emoji (Debian package fonts-noto-color-emoji), or "".
std::string FindEmojiFontFile();

// A bold sans for digits: Noto Sans CJK SC Bold, else DejaVu Sans Bold, or "".
std::string FindTextFontFile();

}  // namespace GuessTheIdiom
