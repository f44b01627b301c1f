// Rectangle arithmetic of UI elements.
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

// Scales, then rotates, then moves, in that order. With scale 2 and angle 90, the local point (10,
// 0) becomes (20, 0), then (0, 20), and is then added to the origin.
Vec2 UIFrame::Map(Vec2 l) const {
    Vec2 s{l.x * scale.x, l.y * scale.y};
    if (angle == 0) return origin + s;
    float c = std::cos(angle * kDeg2Rad), n = std::sin(angle * kDeg2Rad);
    return origin + Vec2{s.x * c - s.y * n, s.x * n + s.y * c};
}

// Undoes Map in reverse order: move, rotate back, divide by the scale. A change to one must be
// mirrored in the other.
Vec2 UIFrame::Unmap(Vec2 p) const {
    Vec2 d = p - origin;
    if (angle != 0) {
        float c = std::cos(-angle * kDeg2Rad), n = std::sin(-angle * kDeg2Rad);
        d = {d.x * c - d.y * n, d.x * n + d.y * c};
    }
    // An axis scaled to zero has no inverse, so its coordinate is given as 0 instead of dividing
    // by zero.
    return {scale.x != 0 ? d.x / scale.x : 0, scale.y != 0 ? d.y / scale.y : 0};
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    // The local z is read back and kept, since only x and y belong to the layout.
    Vec3 l = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, l.z});
}

void RectTransform::Place(Vec2 anchor, Vec2 pivot_, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = pivot_;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

// Reads the current pivot, so set the pivot first; changing it afterwards shifts the rectangle.
// With margins left 10 and right 30 and a central pivot, the size delta is -40 and x is -10: in a
// parent 200 wide that spans 10 to 170.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(bottom + top)};
    // With the anchors at the parent's corners, the pivot's reference point moves with the
    // margins: offset it by the margins weighted by the pivot.
    SetAnchoredPosition({left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y});
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject()->parent();
    // An object with a Canvas is a root even when it has a parent. Only the direct parent is
    // looked at, so a parent without a RectTransform also gives nullptr.
    if (!p || gameObject()->GetComponent<Canvas>()) return nullptr;
    return p->GetComponent<RectTransform>();
}

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

namespace {
// Takes the nearest known size: the parent rectangle, then the canvas, then the whole screen.
// Through rect() this climbs the parent chain on every call, so nothing is cached that could go
// stale.
Vec2 ParentSize(const RectTransform& rt) {
    if (RectTransform* p = rt.parentRect()) {
        Rect r = p->rect();
        return {r.w, r.h};
    }
    if (Canvas* c = rt.gameObject()->GetComponent<Canvas>()) return c->size();
    if (Canvas* c = rt.canvas()) return c->size();
    return {(float)Screen::width(), (float)Screen::height()};
}
}  // namespace

Rect RectTransform::rect() const {
    if (gameObject()->GetComponent<Canvas>()) {
        Vec2 s = gameObject()->GetComponent<Canvas>()->size();
        return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
    }
    Vec2 ps = ParentSize(*this);
    // The share of the parent between the anchors, plus the delta. Anchors 0 and 1 in a parent 800
    // wide with delta -40 give 760; with equal anchors the delta alone is the size.
    float w = (anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y;
    return {-w * pivot.x, -h * pivot.y, w, h};
}

void RectTransform::SetWidth(float w) {
    Vec2 ps = ParentSize(*this);
    // Solves the formula in rect() for the delta: 300 wide between anchors 0.25 and 0.75 of an 800
    // parent needs -100. It holds for the parent's present size; with separated anchors, a later
    // resize of the parent changes the width again.
    sizeDelta.x = w - (anchorMax.x - anchorMin.x) * ps.x;
}

void RectTransform::SetHeight(float h) {
    Vec2 ps = ParentSize(*this);
    sizeDelta.y = h - (anchorMax.y - anchorMin.y) * ps.y;
}

UIFrame RectTransform::frame() const {
    Vec3 ls = transform().localScale();
    float angle = transform().localEulerZ();
    if (gameObject()->GetComponent<Canvas>() || !parentRect()) {
        Canvas* c = canvas();
        Vec2 s = c ? c->size() : Vec2{(float)Screen::width(), (float)Screen::height()};
        // The canvas itself is the base of the coordinates, so its own local scale and rotation
        // are left out.
        if (gameObject()->GetComponent<Canvas>()) return {{s.x * pivot.x, s.y * pivot.y}, {1, 1}, 0};
        // A loose element directly under a canvas object without a RectTransform parent.
        Vec2 anchorRef{s.x * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                       s.y * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
        return {anchorRef + anchoredPosition(), {ls.x, ls.y}, angle};
    }
    RectTransform* p = parentRect();
    UIFrame pf = p->frame();
    Rect pr = p->rect();
    // The pivot's reference point between the anchors, in the parent's local coordinates.
    Vec2 aMin{pr.x + pr.w * anchorMin.x, pr.y + pr.h * anchorMin.y};
    Vec2 aMax{pr.x + pr.w * anchorMax.x, pr.y + pr.h * anchorMax.y};
    // The pivot picks the point between the anchors from which the anchored position is measured.
    // With anchors 0 and 1 and pivot 0.5 that is the middle of the parent; with equal anchors the
    // pivot makes no difference.
    Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    UIFrame f;
    // The offset goes through the parent's frame, so a scaled or turned parent carries its
    // children along. Scales multiply and angles add down the chain.
    f.origin = pf.Map(ref + anchoredPosition());
    f.scale = {pf.scale.x * ls.x, pf.scale.y * ls.y};
    f.angle = pf.angle + angle;
    return f;
}

Rect RectTransform::ScreenRect() const {
    Canvas* c = canvas();
    float k = c ? c->scaleFactor() : 1;
    UIFrame f = frame();
    Rect r = rect();
    Vec2 a = f.Map({r.x, r.y}), b = f.Map({r.x + r.w, r.y + r.h});
    // A negative scale swaps the mapped corners, so they are sorted to keep width and height
    // positive.
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {x0 * k, Screen::height() - y1 * k, (x1 - x0) * k, (y1 - y0) * k};
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
    Canvas* c = canvas();
    float k = c ? c->scaleFactor() : 1;
    // Takes the point back into local space instead of using ScreenRect, so the test follows the
    // element's rotation. The point has its origin at the bottom-left like the canvas and needs
    // only the division by the scale factor, no flip.
    Vec2 local = frame().Unmap(p / k);
    Rect r = rect();
    return r.Contains(local);
}

}  // namespace engine
