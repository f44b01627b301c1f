// Layout rectangle of a UI element: anchors in the parent, pivot, size. The anchored position is
// the object's local position (x, y), so animations and code move UI and world objects alike.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

// Maps an element's local coordinates (origin at its pivot) to canvas coordinates (origin at the
// canvas's bottom-left, y up, canvas units).
struct UIFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    float angle = 0;  // degrees, counter-clockwise
    Vec2 Map(Vec2 local) const;
    Vec2 Unmap(Vec2 canvasPoint) const;
};

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Anchors and pivot in one call; `stretch` fills the parent (size delta = the margins).
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    void Place(Vec2 anchor, Vec2 pivot_, Vec2 position, Vec2 size);
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in local coordinates: x, y = bottom-left relative to the pivot.
    Rect rect() const;
    float width() const { return rect().w; }
    float height() const { return rect().h; }
    // Sets the size along one axis whatever the anchors, keeping the other.
    void SetWidth(float w);
    void SetHeight(float h);

    // Where this element sits on its canvas (computed from the parent chain each call).
    UIFrame frame() const;
    Canvas* canvas() const;
    // The element's rectangle in viewport pixels, origin top-left (ignores rotation).
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screenBottomLeft) const;

    // The parent's RectTransform, or nullptr at a canvas root.
    RectTransform* parentRect() const;
};

}  // namespace engine
