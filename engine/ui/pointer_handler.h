// What a UI element can receive from the pointer.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;  // viewport pixels, origin bottom-left
    Vec2 delta;     // movement since the last event
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    // Dragging: an element that returns true from WantsDrag takes the pointer once it moves past
    // the drag threshold, and the press underneath it no longer clicks.
    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
