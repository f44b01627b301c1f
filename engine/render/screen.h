// Size of the game's drawing area in pixels: the whole window (or headless surface).
#pragma once

#include "engine/core/math.h"

namespace engine {

// The portrait design screen every layout is drawn for (landscape builds turn it on its side).
inline constexpr Vec2 kPortraitDesignSize{750, 1334};
inline constexpr Vec2 kLandscapeDesignSize{kPortraitDesignSize.y, kPortraitDesignSize.x};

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
    static inline int sWidth = (int)kPortraitDesignSize.x, sHeight = (int)kPortraitDesignSize.y;
};

}  // namespace engine
