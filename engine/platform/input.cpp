// Frame-by-frame touch bookkeeping.
#include "engine/platform/input.h"

#include <algorithm>

namespace engine {

// Keeps the touch list and a single pointer that follows finger 0, both updated by the same down,
// move and up calls. BeginFrame has to run before a frame's events, because it clears the
// one-frame flags those events set. A finished touch stays listed until then but is no longer
// found here, so a finger that lifts and lands again within a frame gets a second entry.
Touch* Input::FindTouch(int finger) {
    for (auto& t : sTouches)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

// Ended and canceled touches are dropped here, not on release, so the game has a frame to see
// them. The others become stationary until a move arrives.
void Input::BeginFrame() {
    std::erase_if(sTouches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : sTouches) t.phase = TouchPhase::Stationary;
    sPointerPressed = sPointerReleased = sPointerCanceled = false;
    std::fill(std::begin(sKeysDown), std::end(sKeysDown), false);
    std::fill(std::begin(sPadButton0), std::end(sPadButton0), false);
}

void Input::PointerDown(int finger, Vec2 pos) {
    // A repeated down for a finger already touching only moves it; it does not begin again.
    if (Touch* t = FindTouch(finger)) {
        t->position = pos;
        return;
    }
    sTouches.push_back({finger, pos, TouchPhase::Began});
    if (finger == 0) {
        sPointer = pos;
        sPointerDown = sPointerPressed = true;
    }
}

void Input::PointerMove(int finger, Vec2 pos) {
    // The pointer follows even without a touch, as when a mouse hovers with no button held.
    if (finger == 0) sPointer = pos;
    if (Touch* t = FindTouch(finger)) {
        if (t->position == pos) return;
        t->position = pos;
        // A touch that began this frame stays "began" so nobody misses its start.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
}

void Input::PointerUp(int finger, Vec2 pos, bool canceled) {
    if (finger == 0) {
        sPointer = pos;
        sPointerDown = false;
        sPointerReleased = true;
        sPointerCanceled = canceled;
    }
    if (Touch* t = FindTouch(finger)) {
        t->position = pos;
        t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

// Going through PointerUp also releases the pointer, marked as canceled, when finger 0 is down.
void Input::CancelAll() {
    std::vector<std::pair<int, Vec2>> down;
    for (const Touch& t : sTouches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            down.push_back({t.fingerId, t.position});
    for (auto [finger, pos] : down) PointerUp(finger, pos, true);
}

// Unlike CancelAll, this leaves no canceled touch or release flag for the game to see.
void Input::Reset() {
    sTouches.clear();
    sPointer = {};
    sPointerDown = sPointerPressed = sPointerReleased = sPointerCanceled = false;
    std::fill(std::begin(sKeysDown), std::end(sKeysDown), false);
    std::fill(std::begin(sPadButton0), std::end(sPadButton0), false);
}

}  // namespace engine
