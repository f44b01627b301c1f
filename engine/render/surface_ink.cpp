// Finding and cutting out the part of a picture that shows.
#include "engine/render/surface_ink.h"

#include <algorithm>

namespace engine {

SDL_Rect InkBounds(const SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || !s->format->Amask) return {0, 0, s->w, s->h};
    // The box starts inside out, so the first showing pixel sets all four edges; `right` still at
    // -1 means none was found.
    int left = s->w, top = s->h, right = -1, bottom = -1;
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        // The pitch counts bytes and may exceed the row's pixels.
        const Uint32* row = (const Uint32*)((const Uint8*)s->pixels + (size_t)y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] & amask) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {0, 0, 0, 0};
    // Both edges are inclusive: columns 3 to 7 are 5 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

SurfacePtr SurfacePart(SDL_Surface* s, SDL_Rect r) {
    // Takes 4 bytes a pixel for granted, and `r` must lie within `s`.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom((Uint8*)s->pixels + (size_t)r.y * s->pitch + r.x * 4,
                                                         r.w, r.h, 32, s->pitch, s->format->format));
}

}  // namespace engine
