// Base of UI elements that draw: colour, raycast target, and the draw call the canvas makes.
#pragma once

#include "engine/anim/animatable.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

struct UIDrawContext {
    float pixelsPerUnit;  // canvas scale factor
    float alpha = 1;      // product of the CanvasGroup alphas above
};

class Graphic : public Component, public Animatable {
  public:
    Color color;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    virtual void DrawUI(const UIDrawContext& ctx) = 0;

    void SetAnimatedColor(Color c) override { color = c; }
    Color GetAnimatedColor() const override { return color; }
};

// Fades a whole subtree and can make it ignore the pointer.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool blocksRaycasts = true;
};

}  // namespace engine
