// Textures kept ready-stretched to the sizes they are drawn at, for the software renderer.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/texture.h"

namespace engine {

// The pixels of a texture RenderDevice::CreateTexture made for the software renderer, as a
// surface that borrows them (nullptr when they cannot be read). Valid while the texture lives.
SurfacePtr BorrowTexturePixels(SDL_Texture* texture);

// The software renderer stretches a texture anew on every copy whose size differs from the
// texture's (into a scratch surface when it is blended, turned or runs off the target). A copy
// stretched once with the same linear filter and drawn 1:1 gives the same pixels for a fraction of
// the cost, frame after frame, for as long as the on-screen size holds.
class StretchCache {
  public:
    // `source` stretched to exactly w x h, or nullptr where that cannot be had (an accelerated
    // renderer, which scales for free, or a source whose pixels cannot be read).
    SDL_Texture* Get(SDL_Texture* source, int w, int h);
    // Pieces of `source` (a nine-slice) each stretched into its place on one w x h texture, which
    // blended 1:1 gives the pixels of blending the pieces one by one; the pieces must not overlap.
    struct Piece {
        SDL_Rect from, to;
        bool operator==(const Piece& o) const;
    };
    SDL_Texture* GetPieces(SDL_Texture* source, const std::vector<Piece>& pieces, int w, int h);
    void Clear();
    size_t size() const { return mEntries.size(); }

    // Whether drawing a stretched copy 1:1 at `dst` gives the very pixels the renderer's own
    // stretching would there: always for turned or flipped copies (the whole texture is stretched
    // first), otherwise unless the clip rectangle cuts the copy inside the target, where the
    // renderer stretches only the part that shows.
    static bool SameAsStretchedCopy(SDL_Renderer* ren, const SDL_FRect& dst, bool turnedOrFlipped);

  private:
    struct Entry {
        SDL_Texture* source;
        int w, h;
        std::vector<Piece> pieces;
        TexturePtr texture;
        unsigned lastFrame;
    };
    std::vector<Entry> mEntries;
};

}  // namespace engine
