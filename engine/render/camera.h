// A camera: orthographic (size = visible half-height) or perspective (vertical field of view).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/still_backdrop.h"

namespace engine {

class Camera : public Component {
  public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the visible height, world units
    float fieldOfView = 60;      // vertical, degrees
    float depth = 0;             // cameras draw in increasing depth
    bool clearWithColor = true;
    Color backgroundColor = Color::RGB(0x203040);
    uint32_t cullingMask = 0xffffffffu;  // layers this camera draws
    // Keeps the pixels of its leading renderers that hold still from frame to frame and copies
    // them back instead of drawing them (see StillBackdrop): for a camera that draws a pile of
    // things of which only a few move at a time.
    bool keepStillBackdrop = false;
    StillBackdrop& stillBackdrop() { return mStill; }

    float aspect() const;  // the screen's
    // Pixels per world unit at a distance in front of the camera (any distance when ortho).
    float PixelsPerUnit(float distance = 10) const;
    // Screen points are pixels from the bottom-left of the viewport; z is the distance from the
    // camera along its view (the plane a point is taken on). The camera looks along its object's
    // rotated +z with its rotated +y up the screen: a 3D scene turns the camera to look down at it.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // The main camera: of the active cameras that draw the world (a culling mask other than
    // nothing), the one of lowest depth. A backdrop camera that only clears is never main.
    static Camera* main();

  private:
    StillBackdrop mStill;
};

}  // namespace engine
