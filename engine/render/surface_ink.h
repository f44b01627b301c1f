// The part of a picture that shows: the box of its pixels that are not fully transparent.
#pragma once

#include <SDL.h>

#include "engine/render/texture.h"

namespace engine {

// The smallest rectangle holding every pixel that is not fully transparent: empty (w 0) when
// nothing shows, the whole surface when it has no alpha to tell.
SDL_Rect InkBounds(const SDL_Surface* s);

// A surface over the pixels of `r` within `s`, sharing them (valid while `s` is).
SurfacePtr SurfacePart(SDL_Surface* s, SDL_Rect r);

}  // namespace engine
