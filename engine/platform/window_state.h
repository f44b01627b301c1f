// The desktop window's size, position and fullscreen state, kept between runs in the
// preferences file under keys of their own ("Desktop_..."), apart from everything the games store.
#pragma once

#include <vector>

namespace engine {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

struct WindowState {
    WindowRect rect;           // the windowed geometry, also while fullscreen
    bool hasSize = false;      // rect.w/h were remembered
    bool hasPosition = false;  // rect.x/y were remembered
    bool fullscreen = false;
};

// The remembered state. A damaged value (wrong type, out of range) is named in one error line
// and the window falls back to its default for that part.
WindowState LoadWindowState();
// Puts the state into the preferences store; the caller saves the store.
void StoreWindowState(const WindowState& state);

// Where the window opens. The remembered rectangle when it lies wholly on one of `displays`;
// otherwise centred on the first display, at the remembered size if that still fits there,
// else at `defaultSize`.
WindowRect PlaceWindow(const WindowState& saved, const std::vector<WindowRect>& displays,
                       WindowRect defaultSize);

// Sizes the window takes and remembers, in screen units.
constexpr int kMinWindowSide = 64, kMaxWindowSide = 8192;

}  // namespace engine
