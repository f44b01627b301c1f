// Reading, checking and writing the remembered window, and placing it on today's displays.
#include "engine/platform/window_state.h"

#include <climits>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"

namespace engine {
namespace {

const std::string kX = "Desktop_WindowX", kY = "Desktop_WindowY", kW = "Desktop_WindowWidth",
                  kH = "Desktop_WindowHeight", kFullscreen = "Desktop_Fullscreen";

// Positions beyond this are not a display anyone has; such a value is damage, not a place.
constexpr int kMaxCoordinate = 1 << 16;

// The value under `key` if it is an integer within [lo, hi]. Absent: nothing, silently.
// Present but of another type or out of range: nothing, and an error line says so.
std::optional<int> ReadInt(const std::string& key, int lo, int hi) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    // The store answers the fallback for a value that is not an integer: two fallbacks tell.
    int32_t a = Prefs::GetInt(key, INT32_MIN), b = Prefs::GetInt(key, INT32_MAX);
    if (a == b && a >= lo && a <= hi) return a;
    Log::Error(Str("Preferences: ", key, " is damaged (", a != b ? "not a number" : "out of range",
                   "); the window opens with its default"));
    return std::nullopt;
}

bool Inside(const WindowRect& r, const WindowRect& d) {
    return r.x >= d.x && r.y >= d.y && r.x + r.w <= d.x + d.w && r.y + r.h <= d.y + d.h;
}

WindowRect Centred(int w, int h, const WindowRect& d) {
    return {d.x + (d.w - w) / 2, d.y + (d.h - h) / 2, w, h};
}

}  // namespace

WindowState LoadWindowState() {
    WindowState s;
    auto w = ReadInt(kW, kMinWindowSide, kMaxWindowSide);
    auto h = ReadInt(kH, kMinWindowSide, kMaxWindowSide);
    if (w && h) {
        s.rect.w = *w, s.rect.h = *h;
        s.hasSize = true;
        auto x = ReadInt(kX, -kMaxCoordinate, kMaxCoordinate);
        auto y = ReadInt(kY, -kMaxCoordinate, kMaxCoordinate);
        if (x && y) {
            s.rect.x = *x, s.rect.y = *y;
            s.hasPosition = true;
        }
    }
    if (auto f = ReadInt(kFullscreen, 0, 1)) s.fullscreen = *f == 1;
    return s;
}

void StoreWindowState(const WindowState& s) {
    if (s.hasSize) {
        Prefs::SetInt(kW, s.rect.w);
        Prefs::SetInt(kH, s.rect.h);
    }
    if (s.hasPosition) {
        Prefs::SetInt(kX, s.rect.x);
        Prefs::SetInt(kY, s.rect.y);
    }
    Prefs::SetInt(kFullscreen, s.fullscreen ? 1 : 0);
}

WindowRect PlaceWindow(const WindowState& saved, const std::vector<WindowRect>& displays,
                       WindowRect defaultSize) {
    WindowRect first = displays.empty() ? WindowRect{0, 0, defaultSize.w, defaultSize.h} : displays.front();
    if (!saved.hasSize) return Centred(defaultSize.w, defaultSize.h, first);
    if (saved.hasPosition)
        for (const WindowRect& d : displays)
            if (Inside(saved.rect, d)) return saved.rect;
    if (saved.rect.w <= first.w && saved.rect.h <= first.h) return Centred(saved.rect.w, saved.rect.h, first);
    return Centred(defaultSize.w, defaultSize.h, first);
}

}  // namespace engine
