// Rasterising a laid-out label: blended text runs and scaled emoji composited onto a transparent box.
#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_pixels.h"

namespace engine {
namespace {

// Both helpers depend on TextAlign listing its values row by row, three to a row. MiddleRight is
// 5, which gives column 2 and row 1.
int Column(TextAlign a) {
    return (int)a % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAlign a) {
    return (int)a / 3;
}  // 0 upper, 1 middle, 2 lower

// Content larger than the box gives a negative offset, so centred text overflows both sides: 80 in
// a box of 50 starts at -15.
float Offset(int where, float box, float content) {
    return where == 0 ? 0 : where == 1 ? std::round((box - content) / 2) : box - content;
}

}  // namespace

SDL_Surface* RenderTextSurface(const std::string& text, const TextStyle& style, Color baseColor, int boxW,
                               int boxH) {
    if (boxW <= 0 || boxH <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    TextLayout layout = LayoutText(text, style, baseColor, style.wrap ? (float)boxW : 0.0f);
    // Text without lines and a font that could not be had both end here, as a clear box.
    if (layout.lines.empty()) return out;
    int emojiAscent = FontLibrary::EmojiAscent();
    float top = Offset(Row(style.align), (float)boxH, layout.height);
    for (size_t k = 0; k < layout.lines.size(); ++k) {
        const TextLine& line = layout.lines[k];
        // Computed from the top for each line, so the rounding of a fractional lineStep does not
        // add up down the label.
        int baseline = (int)std::lround(top + layout.ascent + k * layout.lineStep);
        int left = (int)Offset(Column(style.align), (float)boxW, line.width);
        for (const TextPiece& piece : line.pieces) {
            int x = left + (int)piece.x;
            if (piece.emoji) {
                const SDL_Surface* glyph = FontLibrary::EmojiGlyph(piece.text);
                if (!glyph) continue;
                int h = std::max(1, (int)std::lround(glyph->h * layout.emojiScale));
                // The layout already rounded this width to whole pixels, at least 1. If resizing
                // fails, CompositeOver ignores the null surface.
                SurfacePtr scaled(ResizeSurface(glyph, (int)piece.width, h));
                int y = baseline - (int)std::lround(emojiAscent * layout.emojiScale);
                // Emoji keep their own colours; only the run's transparency applies.
                CompositeOver(scaled.get(), out, x, y, piece.color.a);
            } else {
                if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
                // Opaque here because the run's alpha is applied once, by CompositeOver below.
                SDL_Color c{piece.color.R8(), piece.color.G8(), piece.color.B8(), 255};
                SurfacePtr run(TTF_RenderUTF8_Blended(layout.font, piece.text.c_str(), c));
                // The rendered surface begins one ascent above the baseline, the line that emoji
                // in the same row are placed on too.
                CompositeOver(run.get(), out, x, baseline - (int)layout.ascent, piece.color.a);
            }
        }
    }
    return out;
}

}  // namespace engine
