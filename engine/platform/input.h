// Input of the current frame: touches with phases, the pointer, keys and controller buttons.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom-left (as game code expects)
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Up, Down, Left, Right, Return, Escape, F11, Count };

class Input {
  public:
    // --- read by game code ---
    static const std::vector<Touch>& touches() { return sTouches; }
    static int touchCount() { return (int)sTouches.size(); }
    static const Touch& GetTouch(int i) { return sTouches[i]; }
    static Vec2 mousePosition() { return sPointer; }
    static bool GetMouseButton(int b) { return b == 0 && sPointerDown; }
    static bool GetMouseButtonDown(int b) { return b == 0 && sPointerPressed; }
    static bool GetMouseButtonUp(int b) { return b == 0 && sPointerReleased; }
    // The pointer's release this frame was a cancel (the system took the touch away): it ends
    // drags and presses like a release, but clicks nothing.
    static bool PointerCanceled() { return sPointerCanceled; }
    static bool GetKeyDown(Key k) { return sKeysDown[(int)k]; }
    // Button 0 (south) of game controller `pad` (1 to 3) pressed this frame.
    static bool GetJoystickButton0Down(int pad) { return pad >= 1 && pad <= 3 && sPadButton0[pad]; }

    // --- fed by the platform loop or a test ---
    // Ages the previous frame: ended touches leave, began/moved become stationary, one-frame
    // flags clear. Call once before feeding the new frame's events.
    static void BeginFrame();
    static void PointerDown(int finger, Vec2 screenPos);
    static void PointerMove(int finger, Vec2 screenPos);
    static void PointerUp(int finger, Vec2 screenPos, bool canceled = false);
    // Every touch still down is canceled where it stands (the window lost focus, the app went to
    // the background): nothing is left walking or dragging on a finger that will never lift.
    static void CancelAll();
    static void KeyDown(Key k) { sKeysDown[(int)k] = true; }
    static void PadButton0Down(int pad) {
        if (pad >= 1 && pad <= 3) sPadButton0[pad] = true;
    }
    static void Reset();

  private:
    static Touch* FindTouch(int finger);
    static inline std::vector<Touch> sTouches;
    static inline Vec2 sPointer;
    static inline bool sPointerDown = false, sPointerPressed = false, sPointerReleased = false,
                       sPointerCanceled = false;
    static inline bool sKeysDown[(int)Key::Count] = {};
    static inline bool sPadButton0[4] = {};
};

}  // namespace engine
