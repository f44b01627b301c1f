// Scrolling. The content is anchored at the viewport's top; its y position is the scroll offset.
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// How far the content can travel: 1000 high in a viewport of 600 gives 400, and content that fits
// gives 0. Without a viewport set, this object's own rectangle is used.
float ScrollRect::Overflow() const {
    if (!content) return 0;
    RectTransform* vp = viewport ? viewport : GetComponent<RectTransform>();
    float vh = vp ? vp->rect().h : 0;
    return std::max(0.0f, content->rect().h - vh);
}

float ScrollRect::verticalNormalizedPosition() const {
    float over = Overflow();
    if (!content || over <= 0) return 1;
    // 1 is the top and 0 the bottom: an offset of 100 out of 400 reads 0.75.
    return 1 - std::clamp(content->anchoredPosition().y / over, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    if (!content) return;
    v = std::clamp(v, 0.0f, 1.0f);
    Vec2 p = content->anchoredPosition();
    content->SetAnchoredPosition({p.x, (1 - v) * Overflow()});
    // Stops any glide, which would otherwise carry the content away from the position just set.
    mVelocity = 0;
}

void ScrollRect::Clamp() {
    if (!content) return;
    Vec2 p = content->anchoredPosition();
    float y = std::clamp(p.y, 0.0f, Overflow());
    // Speed is dropped only when a limit was actually passed, so a glide ends at the edge.
    if (y != p.y) mVelocity = 0;
    content->SetAnchoredPosition({p.x, y});
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    mDragging = true;
    mVelocity = 0;
    mDragVelocity = 0;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!content) return;
    Canvas* c = content->canvas();
    // Pointer movement is in pixels and the content moves in canvas units: 30 pixels at scale
    // factor 2 move it by 15.
    float dy = e.delta.y / (c ? c->scaleFactor() : 1);
    Vec2 p = content->anchoredPosition();
    content->SetAnchoredPosition({p.x, p.y + dy});
    Clamp();
    // The floor keeps a zero frame time from causing a division by zero.
    float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
    // Averages each new sample with the history, so one uneven event does not decide the release
    // speed: samples of 400 and then 0 give 200, then 100.
    mDragVelocity = mDragVelocity * 0.5f + (dy / dt) * 0.5f;
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    mDragging = false;
    mVelocity = inertia ? mDragVelocity : 0;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    if (!mDragging && mVelocity != 0) {
        float dt = Time::unscaledDeltaTime();
        Vec2 p = content->anchoredPosition();
        content->SetAnchoredPosition({p.x, p.y + mVelocity * dt});
        // The power of the frame time makes the slowdown independent of frame rate: at a rate of
        // 0.25, half a second halves the speed however many frames it takes. Decay alone only
        // approaches zero, hence the cut-off below 1 unit per second.
        mVelocity *= std::pow(decelerationRate, dt);
        if (std::fabs(mVelocity) < 1) mVelocity = 0;
    }
    // Runs even without movement, so content that has shrunk is brought back into range.
    Clamp();
}

}  // namespace engine
