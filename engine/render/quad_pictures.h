// Meshes of rectangles square to the screen (tiles, cards, bubbles) drawn from kept pictures.
#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// The software renderer rounds a triangle's corners to whole pixels (toward zero) before it fills
// it, so two triangles making a rectangle fill the same pixels wherever the rectangle stands, given
// its size in whole pixels, its corners' texture coordinates and colours: a meadow of tiles that
// follows the camera, or a sheet of bubbles, is a handful of such rectangles over and over. Each is
// drawn once without blending onto transparent pixels and copied 1:1 after. Opaque art comes out
// as the very pixels the renderer would fill; translucent art blended by the copy rather than by
// the triangle filler can differ by a step or two of rounding in a channel.
class QuadPictures {
  public:
    // Draws the triangles when, taken two by two, each pair makes such a rectangle, and gives true;
    // otherwise (or on a renderer that draws on the GPU, or with a texture not blended) draws
    // nothing and gives false.
    bool Draw(SDL_Renderer* ren, SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
              const std::vector<int>& indices);
    // Pictures kept now, that stand in for rectangles (tests).
    size_t size() const;

  private:
    // What one rectangle's pixels depend on: the corners relative to its top-left in whole
    // pixels, in the order its triangles name them, with their texture coordinates and colours.
    struct Shape {
        SDL_Texture* texture = nullptr;
        Uint8 r = 0, g = 0, b = 0, a = 0;  // the texture's own tint
        int w = 0, h = 0;
        std::array<SDL_Vertex, 6> corners{};
        bool operator==(const Shape& o) const;
    };
    struct Entry {
        Shape shape;
        TexturePtr picture;   // nullptr: nothing of it shows
        int dx = 0, dy = 0;   // where the picture sits from the rectangle's top-left
        bool usable = false;  // false: the renderer does not fill this pair as two triangles
        unsigned lastFrame = 0;
    };
    // The kept picture of the rectangle whose triangles start at indices[first] (made now if
    // need be), or nullptr where none can stand in for them.
    const Entry* Find(const Shape& shape, const std::vector<SDL_Vertex>& vertices,
                      const std::vector<int>& indices, size_t first);
    static bool Make(Entry& e, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                     size_t first);
    std::vector<Entry> mEntries;
    unsigned mGeneration = 0;
};

}  // namespace engine
