// Test support: the engine drawing with SDL's software renderer into an off-screen surface, as
// headless runs draw.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/screen.h"

namespace engine::testing {

class SoftwareTarget {
  public:
    // Starts SDL's video (the dummy driver) and makes the engine draw into a w x h surface.
    SoftwareTarget(int w, int h, Uint32 format = RenderDevice::kPixelFormat) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        mVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        RenderDevice::SetRenderer(renderer);
        RenderDevice::SetSoftwareSurface(surface);
        RenderDevice::SetViewportOrigin(0, 0);
        Screen::SetSize(w, h);
    }
    ~SoftwareTarget() {
        RenderDevice::SetRenderer(nullptr);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (mVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    bool ok() const { return mVideo && renderer; }

    // What has been drawn so far, once what the renderer queued has landed: every pixel, row by row.
    std::vector<Uint32> Pixels() const {
        SDL_RenderPresent(renderer);
        const Uint32* p = (const Uint32*)surface->pixels;
        return std::vector<Uint32>(p, p + surface->w * surface->h);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

  private:
    bool mVideo = false;
};

}  // namespace engine::testing
