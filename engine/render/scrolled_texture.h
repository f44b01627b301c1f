// A repeating texture drifting over a mesh that holds still on screen, copied by whole pixels.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/uv_wrap.h"

namespace engine {

class Sprite;

// One row's stretch of pixels: x from x0 up to, not including, x1.
struct PixelRun {
    int y = 0, x0 = 0, x1 = 0;
    bool operator==(const PixelRun&) const = default;
};

// The runs of pixels of `s` (32 bits a pixel) that are not wholly transparent, row by row.
std::vector<PixelRun> CoveredRuns(const SDL_Surface* s);

// Writes the pixels of `runs`, which lie in a region whose top-left lands on `at` in `target`, from
// the repeating `tile`: the region's pixel (x, y) takes the tile's ((x + shiftX) mod w,
// (y + shiftY) mod h), any shifts, negative ones too. Where `shade` (as large as the region) is
// given, each pixel is multiplied by the shade's pixel (x, y), keeping the tile's alpha. Only
// pixels inside `clip` are written. All surfaces 32 bits a pixel.
void CopyScrolledRuns(const SDL_Surface* tile, int shiftX, int shiftY, const SDL_Surface* shade,
                      const std::vector<PixelRun>& runs, SDL_Surface* target, SDL_Point at,
                      const SDL_Rect& clip);

// The software renderer fills a textured triangle texel by texel every frame, so a repeating
// texture whose offset drifts (water in a breeze) costs a full fill each frame however still the
// mesh lies. Where the mesh holds still on screen, its texture maps square to the screen, both
// texture and colours are opaque, and the software target may be written into, this draws it
// instead as the art rasterised once at its on-screen tile size, copied row by row over the
// pixels the mesh covers, shifted by the offset rounded to whole pixels, times the mesh's colours
// (kept as a picture) in the same pass. The drift then steps a pixel at a time, and the texture
// is the art drawn at its size rather than sampled from a bigger picture.
class ScrolledTexture {
  public:
    // Draws the triangles (three indices into `vertices` each; positions in viewport pixels, uv
    // as the mesh gives them plus the offset, v up, not wrapped) and gives true; otherwise, or
    // while the mesh has not yet held still for a couple of frames, draws nothing and gives false.
    bool Draw(SDL_Renderer* ren, const std::shared_ptr<Sprite>& sprite, const std::vector<UvVertex>& vertices,
              const std::vector<int>& triangles);

  private:
    bool Still(const std::vector<UvVertex>& vertices, const std::vector<int>& triangles, int outW, int outH);
    bool Make(const std::vector<UvVertex>& vertices);
    bool TileFor(const std::shared_ptr<Sprite>& sprite, int w, int h);

    // What the covered pixels and the shade depend on.
    std::vector<Vec2> mPositions;
    std::vector<Color> mColors;
    std::vector<int> mTriangles;
    int mOutW = 0, mOutH = 0;
    unsigned mSince = 0;
    bool mTried = false, mUsable = false;
    // Made once the mesh has held still: the pixels it covers, in a region whose top-left is
    // (mX, mY) in the viewport, and its colours there (nullptr when all white).
    std::vector<PixelRun> mRuns;
    SurfacePtr mShade;
    int mX = 0, mY = 0;
    // The art at its on-screen tile size (nullptr with mTileFailed: it cannot be drawn so).
    std::weak_ptr<Sprite> mSprite;
    SurfacePtr mTile;
    int mTileW = 0, mTileH = 0;
    bool mTileFailed = false;
};

}  // namespace engine
