// The visible and the free part of a toy's plane.
#include "games/mini/common/toy_view.h"

#include "app/game_shell.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace MiniCommon {
using namespace engine;

Rect VisibleWorldRect(const Camera* camera) {
    if (!camera) return {};
    const float h = camera->orthographicSize, w = h * Screen::aspect();
    const Vec3 c = camera->transform().position();
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Rect OpenWorldRect(const Camera* camera) {
    Rect r = VisibleWorldRect(camera);
    // The band is measured on the design screen, which has the viewport's shape.
    r.h -= r.h * App::TopBandPixels() / App::DesignSize().y;
    return r;
}

}  // namespace MiniCommon
