// A vertical scroll view: drag with inertia, clamped, normalized position 1 = top.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
  public:
    RectTransform* content = nullptr;   // moved up and down
    RectTransform* viewport = nullptr;  // defaults to this object's rectangle
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    // 1 = the top of the content is shown, 0 = its bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float velocity() const { return mVelocity; }
    void StopMovement() { mVelocity = 0; }

    bool WantsDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override;
    void LateUpdate() override;

  private:
    float Overflow() const;  // how far the content can travel, canvas units
    void Clamp();
    float mVelocity = 0;  // canvas units per second
    bool mDragging = false;
    float mDragVelocity = 0;
};

}  // namespace engine
