// Routes the pointer to UI elements: the topmost raycast target under it gets the press; a drag
// past the threshold goes to a scroll view and cancels the click.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Scene;
class GameObject;

class EventSystem {
public:
    // Call once per frame after the input of the frame is fed, before the scene's tick.
    static void Process(Scene& scene);
    // True while the pointer press started on a UI element (game code ignores such touches).
    static bool pointerOverUI() { return sPressedOnUI; }
    // The object that would get a press at this point (viewport pixels, bottom-left origin).
    static GameObject* Pick(Scene& scene, Vec2 screenPoint);
    static void Reset();
    static constexpr float kDragThreshold = 12;  // pixels

private:
    static inline bool sPressedOnUI = false;
};

}  // namespace engine
