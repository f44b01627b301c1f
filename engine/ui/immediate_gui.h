// Immediate-mode labels (the frame-rate display): asked for each frame, drawn on top of all.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class ImmediateGui {
  public:
    // A label at a rectangle in viewport pixels from the top-left; a `backing` with some alpha
    // is filled behind the text (as wide as the text, not the rectangle) so it reads on anything.
    static void Label(const Rect& pixels, const std::string& text, int pixelSize = 28,
                      Color color = {1, 1, 1, 1}, Color backing = {0, 0, 0, 0});
    // Draws and forgets this frame's labels.
    static void Flush();
    // Labels are waiting to be drawn (they are redrawn from scratch every frame).
    static bool HasLabels() { return !sItems.empty(); }

  private:
    struct Item {
        Rect r;
        std::string text;
        int size;
        Color color, backing;
    };
    static inline std::vector<Item> sItems;
};

}  // namespace engine
