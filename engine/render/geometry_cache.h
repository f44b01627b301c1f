// A mesh's triangles kept as a picture while they stay the same, for the software renderer.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// The software renderer fills every triangle pixel by pixel, interpolating as it goes, each
// frame anew. Opaque triangles that have not changed since the last frame (a mat, a bank, a
// rail) are drawn once onto transparent pixels and the picture is copied 1:1 after: the same
// pixels. Translucent ones are left to the renderer, which blends them where they overlap.
// The part of an outW x outH target a picture of still triangles reaching from (x0, y0) to
// (x1, y1) is made for. Moved by whole pixels into it, triangles fill the same pixels, but only
// where no corner crosses zero on the way (the renderer rounds corners toward it): a mesh reaching
// past the top or left is drawn where it stands. w 0 when none of it is on the target.
SDL_Rect StillPictureArea(float x0, float y0, float x1, float y1, int outW, int outH);
// The same for the triangles `indices` name (any vertex with a `position` of x and y); false where
// an index is out of range.
template <typename Vertex>
bool StillPictureArea(const std::vector<Vertex>& vertices, const std::vector<int>& indices, int outW,
                      int outH, SDL_Rect& area) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i : indices) {
        if (i < 0 || i >= (int)vertices.size()) return false;
        const auto p = vertices[i].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    area = StillPictureArea(x0, y0, x1, y1, outW, outH);
    return true;
}

class GeometryCache {
  public:
    // Draws the triangles (as SDL_RenderGeometry would), from the kept picture where it can.
    bool Draw(SDL_Renderer* ren, SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
              const std::vector<int>& indices);
    // Whether the last Draw came from the kept picture (tests).
    bool drewPicture() const { return mDrewPicture; }
    // Keeps translucent triangles too (a soft shade that does not overlap itself): blended by a
    // copy rather than by the triangle filler, they can come out a step or two off in a channel.
    void SetKeepTranslucent(bool on) { mKeepTranslucent = on; }

  private:
    struct State {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        Uint8 r = 0, g = 0, b = 0, a = 0;
        bool operator==(const State&) const = default;
    };
    bool Opaque() const;
    bool Make(SDL_Renderer* ren);
    State mState;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
    unsigned mSince = 0, mGeneration = 0;
    bool mTried = false, mDrewPicture = false;
    TexturePtr mPicture;  // nullptr with mTried: nothing shows, or it could not be made
    bool mUsable = false;
    bool mKeepTranslucent = false;
    int mX = 0, mY = 0;
};

}  // namespace engine
