// Whether a frame shows anything new: a digest of everything the scene draws, and whether
// something is moving by itself. The window front end stops drawing when both stay quiet.
#pragma once

#include <cstdint>

namespace engine {

class Scene;

struct SceneMotion {
    // Changes whenever anything drawn changes: the tree's active objects and transforms, UI
    // rectangles, sprites, colours, texts, meshes, cameras, the screen size.
    uint64_t digest = 0;
    // Something advances without anyone touching it: a playing animation, an awake physics body,
    // live particles, a scroll view coasting, a one-shot sound, immediate-mode labels, or a kind
    // of drawable this probe does not know (assumed to change every frame).
    bool moving = false;
};

SceneMotion ProbeScene(const Scene& scene);

}  // namespace engine
