// A UI root: scales its reference resolution to the screen and draws its tree as an overlay.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/renderer2d.h"
#include "engine/render/screen.h"

namespace engine {

class GameObject;
class Graphic;

class Canvas : public Component, public ScreenOverlay {
  public:
    int sortingOrder = 0;
    // Scaler: reference resolution and how width or height decides the scale (0 = width, 1 = height).
    Vec2 referenceResolution = kPortraitDesignSize;
    float matchWidthOrHeight = 0.5f;

    // Canvas units to viewport pixels.
    float scaleFactor() const;
    // The canvas's own size in canvas units (the screen divided by the scale factor).
    Vec2 size() const;

    int overlayOrder() const override { return sortingOrder; }
    void DrawOverlay() override;

    // Runs the layout groups below this canvas (before drawing and pointer tests).
    void RefreshLayout();
    // Graphics under a point (viewport pixels from the bottom-left), topmost first.
    void Raycast(Vec2 screenPoint, std::vector<Graphic*>& hits) const;

  private:
    void DrawObject(GameObject* o, float alpha, const struct UIDrawContext& base);
};

}  // namespace engine
