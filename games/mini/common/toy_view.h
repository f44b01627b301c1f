// What of a toy's plane its orthographic camera shows: the whole view, and the part the shell leaves free.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
}  // namespace engine

namespace MiniCommon {

// The world rectangle an orthographic camera shows on the current screen (x, y: its lower left).
engine::Rect VisibleWorldRect(const engine::Camera* camera);
// The same without the shell's top band (the gold display and the settings button): where a
// toy's walls and pieces belong.
engine::Rect OpenWorldRect(const engine::Camera* camera);

}  // namespace MiniCommon
