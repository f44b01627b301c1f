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
    // The topmost press target at the centre of an object's rectangle (nullptr: none there), and
    // whether a press at that point reaches the object: the target is the object, lies inside it,
    // or holds it. An open overlay (a dialog's backdrop) over the object takes the press instead.
    struct CentreHit {
        GameObject* under = nullptr;
        bool reaches = false;
    };
    static CentreHit HitAtCentre(Scene& scene, GameObject* target);
    static void Reset();
    static constexpr float kDragThreshold = 12;  // pixels

  private:
    static inline bool sPressedOnUI = false;
};

}  // namespace engine
