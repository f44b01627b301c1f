// The counter of a toy that counts what the finger does (bubbles popped, peas shelled).
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace MiniCommon {

// The toy's own pictures for its counter: the pill behind it (nine-sliced) and the small
// picture of what is counted, with the colour of the number.
struct CounterLook {
    std::string panel;
    std::string icon;
    engine::Color ink;
};

// Room for this many digits in the pill: a counter that has run for hours still fits.
inline constexpr int kCounterDigits = 6;

// A pill with the icon and a number, at the top middle of the screen: in the shell's top band,
// between its gold display and its buttons, so the toy keeps the whole area below for play. It
// sits on a canvas "Canvas" of its own under `root`, below the shell's. Returns the number's
// label, showing "0".
engine::Text* AddToyCounter(engine::GameObject* root, const CounterLook& look);

}  // namespace MiniCommon
