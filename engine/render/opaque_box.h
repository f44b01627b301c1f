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

// Copies a blended texture 1:1 at `at` (its own size), without colour or alpha modulation: the
// opaque `box` of it replaces the pixels under it, only the rest is blended. An opaque pixel
// blends to itself, so the pixels are those of blending it all, at a fraction of the cost for a
// full-screen background.
bool CopyAroundOpaqueBox(SDL_Renderer* ren, SDL_Texture* texture, const SDL_Rect& at, const SDL_Rect& box);
// A blended 1:1 copy: drawn by BlendOneToOne where it can, else round the texture's middle where
// RenderDevice::OpaqueBox knows it, else plainly.
bool CopyOneToOne(SDL_Renderer* ren, SDL_Texture* texture, const SDL_Rect& at);

}  // namespace engine
