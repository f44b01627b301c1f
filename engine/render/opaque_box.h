// The opaque middle of a big picture: a rectangle of it without a translucent pixel.
#pragma once

#include <SDL.h>

namespace engine {

// A large rectangle of `s` (ARGB8888) whose every pixel is opaque, grown out from the middle row;
// w 0 when the picture is small, its middle is not opaque, or the rectangle would not be worth
// copying apart from the rest (under a quarter of it).
SDL_Rect FindOpaqueBox(const SDL_Surface* s);

// The box kept for a texture RenderDevice::CreateTexture made (RenderDevice::OpaqueBox reads it);
// a box of w 0 forgets it.
void KeepOpaqueBox(SDL_Texture* t, SDL_Rect box);
bool KeptOpaqueBox(SDL_Texture* t, SDL_Rect& box);

}  // namespace engine
