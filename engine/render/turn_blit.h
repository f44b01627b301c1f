// Turned copies drawn straight onto a software target, with the software renderer's own pixels.
#pragma once

#include <SDL.h>

namespace engine {

// SDL's software renderer turns a texture by filling a fresh surface the size of the turned
// copy's whole bounding box, filtering every pixel of it, and blending that surface onto the
// target, for every copy drawn. Art that keeps turning (a spinner, a swing) pays for it each
// frame. This does the same filtering and blending, with the renderer's own integer arithmetic
// so every pixel comes out the same, but in one pass, only over the target pixels that the
// texture covers and the clip lets through.
//
// For a blended, linearly filtered texture made by RenderDevice::CreateTexture, drawn at its own
// size (dst as the renderer rounds it) at an angle that is not a multiple of 90 degrees, on the
// software target RenderDevice knows, at scale 1 and without a render target. Returns false,
// drawing nothing, where that does not hold: draw it the usual way.
bool DrawTurnedCopy(SDL_Renderer* ren, SDL_Texture* texture, const SDL_FRect& dst, double angle,
                    SDL_FPoint centre, int flip);

// A blended 1:1 copy of such a texture (no colour or alpha modulation) at `at`, its own size, as
// the renderer's vector blitter blends it, four pixels at a time: what is opaque is copied and what
// is clear left alone. A texture that multiplies (SDL_BLENDMODE_MOD, a kept light laid over water)
// is multiplied in as the renderer's generic blitter does it. False, drawing nothing, where it does
// not apply.
bool BlendOneToOne(SDL_Renderer* ren, SDL_Texture* texture, const SDL_Rect& at);

// The software target, where drawing may write into it directly: the one RenderDevice knows, of
// its pixel format, the renderer's own, drawing at scale 1 into no texture. nullptr otherwise.
SDL_Surface* WritableTarget(SDL_Renderer* ren);
// Once what the renderer queued has landed: its viewport and the pixels that may be drawn on (the
// viewport cut by the clip), false when there are none.
bool WritableArea(SDL_Renderer* ren, const SDL_Surface* target, SDL_Rect& view, SDL_Rect& clip);
// Multiplies `n` pixels of `to` by those of `from`, channel by channel, keeping the alpha of `to`:
// how the renderer's generic blitter multiplies a picture in.
void MultiplyPixels(const Uint32* from, Uint32* to, int n);

}  // namespace engine
