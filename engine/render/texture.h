// An owned SDL texture (freed when the last holder lets go).
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

// Frees a texture while its renderer lives; once the renderer is gone it has freed its textures
// itself (a shared sprite may outlive it).
struct TextureDeleter {
    void operator()(SDL_Texture* t) const;
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const {
        if (s) SDL_FreeSurface(s);
    }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace engine
