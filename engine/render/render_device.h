// The SDL renderer everything draws with, and where the game's viewport sits in the target.
#pragma once

#include <SDL.h>

namespace engine {

class RenderDevice {
  public:
    static SDL_Renderer* renderer() { return sRenderer; }
    static void SetRenderer(SDL_Renderer* r) {
        sRenderer = r;
        ++sGeneration;
        SDL_RendererInfo info{};
        sSoftware = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    // Whether pixels are drawn by the CPU (headless runs, machines without a GPU): then every
    // stretched, turned or blended pixel costs, and work that cannot show is worth skipping.
    static bool isSoftware() { return sSoftware; }
    // The surface a software renderer made with SDL_CreateSoftwareRenderer draws into, told by
    // whoever made it right after SetRenderer: drawing may then write pixels into it itself. A
    // later SetRenderer forgets it.
    static void SetSoftwareSurface(SDL_Surface* s) {
        sSurface = s;
        sSurfaceGeneration = sGeneration;
    }
    static SDL_Surface* softwareSurface() { return sSurfaceGeneration == sGeneration ? sSurface : nullptr; }
    // Whether drawing may keep ready-made copies of what it draws (stretched, turned, composed):
    // only the software renderer gains from them; off, every copy is made anew as it is drawn
    // (tests compare the two).
    static bool keepsCopies() { return sSoftware && sKeepCopies; }
    static void SetKeepCopies(bool on) { sKeepCopies = on; }
    // Counts the frames drawn, so caches can tell what was used lately.
    static unsigned frame() { return sFrame; }
    static void NextFrame() { ++sFrame; }
    // Changes whenever the renderer does: textures made for an earlier one are no longer valid.
    static unsigned generation() { return sGeneration; }
    // Top-left of the game viewport in target pixels (0, 0 now that the game fills the window).
    static int viewportX() { return sViewX; }
    static int viewportY() { return sViewY; }
    static void SetViewportOrigin(int x, int y) {
        sViewX = x;
        sViewY = y;
    }
    // Creates a texture from a surface with linear filtering and blending on; frees nothing. The
    // pixels are kept as ARGB8888, the format the software renderer copies and scales fastest,
    // and stay readable there (streaming access) so copies can be made from them.
    static SDL_Texture* CreateTexture(SDL_Surface* s);
    // Whether a texture made by CreateTexture has no pixel that is not fully opaque.
    static bool IsOpaque(SDL_Texture* t);
    // Whether such a texture is opaque but for some pixels of its outermost ring of pixels.
    static bool IsOpaqueInsideRim(SDL_Texture* t);
    // Whether such a texture, big and drawn by the software renderer, has a large opaque middle
    // (FindOpaqueBox), and where: a backdrop with rounded corners or a soft shadow round it.
    static bool OpaqueBox(SDL_Texture* t, SDL_Rect& box);
    // The pixel format CreateTexture keeps and a software target should have.
    static constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

  private:
    static inline SDL_Renderer* sRenderer = nullptr;
    static inline int sViewX = 0, sViewY = 0;
    static inline unsigned sGeneration = 0;
    static inline bool sSoftware = false;
    static inline bool sKeepCopies = true;
    static inline unsigned sFrame = 0;
    static inline SDL_Surface* sSurface = nullptr;
    static inline unsigned sSurfaceGeneration = ~0u;
};

}  // namespace engine
