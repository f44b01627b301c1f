// Size of the game's drawing area in pixels (the letterboxed viewport, not the window).
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return sWidth; }
    static int height() { return sHeight; }
    static float aspect() { return sHeight > 0 ? (float)sWidth / (float)sHeight : 1.0f; }
    static void SetSize(int w, int h) {
        sWidth = w;
        sHeight = h;
    }

private:
    static inline int sWidth = 750, sHeight = 1334;
};

}  // namespace engine
