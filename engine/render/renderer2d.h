// Base of everything a camera draws in the world, and of screen overlays drawn after cameras.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Camera;
class StillState;

class Renderer2D : public Component {
  public:
    int sortingOrder = 0;  // higher draws on top; ties: farther (higher z) first, then tree order
    virtual void Draw(const Camera& camera) = 0;
    // Adds to `state` everything this draws from, so that two equal descriptions draw the same
    // pixels (see StillBackdrop); false (the default) where it cannot tell, as for anything that
    // animates by itself.
    virtual bool DescribeStill(StillState& state) const {
        (void)state;
        return false;
    }
};

// Drawn after all cameras in increasing overlayOrder (UI canvases).
class ScreenOverlay {
  public:
    virtual ~ScreenOverlay() = default;
    virtual int overlayOrder() const = 0;
    virtual void DrawOverlay() = 0;
};

}  // namespace engine
