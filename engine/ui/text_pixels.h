// Pixel work for text surfaces: straight-alpha compositing and smooth resizing of emoji glyphs.
#pragma once

#include <SDL.h>

namespace engine {

// Draws src over dst at (x, y) with src's alpha scaled by `alpha`, clipped to dst. Both are
// 32-bit surfaces with straight (not premultiplied) alpha; the result stays straight, so a glyph
// edge over a transparent background keeps its colour instead of darkening.
void CompositeOver(const SDL_Surface* src, SDL_Surface* dst, int x, int y, float alpha);

// A new RGBA32 copy of a 32-bit surface resized to w x h: averaged over each target pixel's area
// when shrinking, bilinear when enlarging, in premultiplied alpha so transparent pixels do not
// bleed black into the edges. nullptr if w or h <= 0.
SDL_Surface* ResizeSurface(const SDL_Surface* src, int w, int h);

}  // namespace engine
