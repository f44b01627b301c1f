// The text engine's interface: styles, laying a label's text out in lines, measuring and rendering.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text_rich.h"

namespace engine {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    int pixelSize = 32;  // real on-screen pixels: text is rasterised at the size it is shown
    TextAlign align = TextAlign::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool bold = false;
    FontFace face = FontFace::SC;
    bool richText = true;
};

struct TextMetrics {
    float width = 0, height = 0;
    int lines = 0;
};

// A piece of one line drawn in one go: a run of text of one colour, or one emoji.
struct TextPiece {
    std::string text;
    Color color;
    bool emoji = false;
    float x = 0, width = 0;  // from the line's left edge
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
    std::string Text() const;  // the line's characters, for tests and logs
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0, height = 0;
    float ascent = 0;          // top of the first line to its baseline
    float lineStep = 0;        // baseline to baseline
    float emojiScale = 0;      // strike pixels to text pixels
    TTF_Font* font = nullptr;  // the face the text pieces are drawn with
};

// Lines of the text at this style; maxWidth <= 0 means no wrapping (only explicit '\n').
// Empty text has no lines; "\n" has two.
TextLayout LayoutText(const std::string& text, const TextStyle& style, Color baseColor, float maxWidth);

// Preferred size of the text at this style; maxWidth <= 0 means no wrapping (only explicit '\n').
TextMetrics MeasureText(const std::string& text, const TextStyle& style, float maxWidth);

// Renders into a new RGBA32 surface of exactly boxW x boxH pixels (straight, not premultiplied
// alpha), aligned in the box, wrapped to boxW when style.wrap; text that does not fit overflows
// and is clipped at the surface edge. nullptr only if boxW/boxH <= 0. The caller frees it.
SDL_Surface* RenderTextSurface(const std::string& text, const TextStyle& style, Color baseColor, int boxW,
                               int boxH);

}  // namespace engine
