// A screen that hides everything drawn before it (the launcher over the game it loads).
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class GameObject;

// Put on a canvas object that paints every pixel of the screen opaquely. While it is active, what
// lies beneath it is not drawn: its pictures are only rasterised in the background, at the sizes
// they would be drawn, so they are ready the moment the cover goes, and its labels wait until
// then. What is drawn after the cover (above it) is drawn as usual.
class ScreenCover : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

    // The frame's drawing, told by the render system: at its start, on reaching the cover in
    // drawing order, and at its end.
    static void BeginFrame();
    static void Reached(const GameObject* o) {
        if (sBeneath && o == sTop) sBeneath = false;
    }
    static void EndFrame() { sBeneath = false; }
    // True while drawing what lies beneath an active cover: nothing of it would show.
    static bool beneath() { return sBeneath; }

  private:
    // Every active cover, the latest last: the frame looks for the latest one's object.
    static inline std::vector<ScreenCover*> sActive;
    static inline const GameObject* sTop = nullptr;
    static inline bool sBeneath = false;
};

}  // namespace engine
