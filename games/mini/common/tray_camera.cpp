// Fitting a toy's tray to the screen's aspect.
#include "games/mini/common/tray_camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace MiniCommon {
using namespace engine;

void FitTrayCamera(Camera* camera, Rect area) {
    if (!camera || area.w <= 0 || area.h <= 0) return;
    const float aspect = Screen::aspect();
    const float designHeight = aspect < 1 ? 1334.0f : 750.0f;
    const float band = kShellTopBandPixels / designHeight;  // share of the screen's height
    // Half-height that fits the area's height below the band, and the one that fits its width.
    const float forHeight = area.h / (2 * (1 - band));
    const float forWidth = area.w / (2 * aspect);
    const float size = std::max(forHeight, forWidth);
    camera->orthographic = true;
    camera->orthographicSize = size;
    // The free part of the screen runs from -size to size * (1 - 2 band) around the camera: put the
    // area's centre in its middle.
    Vec2 c = area.Center();
    camera->transform().SetPosition({c.x, c.y + size * band, -10});
}

}  // namespace MiniCommon
