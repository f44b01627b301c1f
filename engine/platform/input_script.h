// Scripted input (--input FILE): one event per line, "FRAME ACTION ARGS", for replays and demos.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// One scripted input event.
struct ScriptEvent {
    long frame;
    enum class Kind { Down, Move, Up, Cancel, Key, Pad } kind;
    Vec2 point;      // viewport pixels from the top-left
    int key = 0;     // Key or pad number
    int finger = 0;  // touch number of Down, Move, Up and Cancel (0 is the mouse)
};

// The last frame a script may name: far beyond any run, and far from the limits of `long`, so
// that "one frame later" can never overflow.
constexpr long kMaxScriptFrame = 1'000'000'000;

// Parses the script format; on a bad line returns false and names it in `error`.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);

}  // namespace engine
