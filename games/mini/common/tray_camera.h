// The orthographic camera of a flat toy, sized so its tray fits the screen below the shell's top band.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace MiniCommon {

// The shell's gold display and settings button take about this many pixels at the top of the
// design screen (1334 tall in portrait, 750 in landscape); a toy keeps its tray out of them.
inline constexpr float kShellTopBandPixels = 120;

// Places the camera (orthographic, looking at z = 0 from z = -10) so that `area` (world units,
// the tray and a margin) is as large as it can be on the current screen while staying whole and
// clear of the top band, centred in what is left.
void FitTrayCamera(engine::Camera* camera, engine::Rect area);

}  // namespace MiniCommon
