// Draws a frame: world cameras by depth, then screen overlays (canvases) by their order.
#pragma once

namespace engine {

class Scene;

class RenderSystem {
  public:
    static void RenderFrame(Scene& scene);
};

}  // namespace engine
