// Turned copies of textures kept while their angle holds, for the software renderer.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/texture.h"

namespace engine {

// The software renderer turns a texture anew on every turned copy: a fresh surface, every pixel
// filtered, then blended. Art that is turned but holds still (a card dealt askew, a tilted icon)
// is turned once here by the renderer itself, and the result blended 1:1 from then on: the same
// pixels. Angles that change from frame to frame are left alone, as nothing could be kept.
class TurnCache {
  public:
    struct Copy {
        SDL_Texture* texture;  // nullptr: nothing of it shows
        int dx, dy;            // its top-left from the copy's rectangle's, in target pixels
    };
    // A blended copy of `source` at dst (the renderer rounds it to whole pixels, w x h being the
    // source's size), turned by `angle` degrees about `centre` and flipped: found, made now that
    // the same one has been asked for a few frames in a row, or false (draw it the usual way).
    bool Get(SDL_Renderer* ren, SDL_Texture* source, const SDL_FRect& dst, double angle, SDL_FPoint centre,
             int flip, Copy& out);
    void Clear();
    size_t size() const { return mEntries.size(); }

  private:
    struct Entry {
        SDL_Texture* source;
        int w, h;
        double angle;
        SDL_FPoint centre;
        int flip;
        unsigned firstFrame, lastFrame;
        bool made, usable;
        TexturePtr texture;
        int dx, dy;
    };
    static bool Make(Entry& e);
    std::vector<Entry> mEntries;
};

}  // namespace engine
