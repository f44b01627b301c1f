// Camera projections. An unturned camera looks along +z (at z = -10 it sees the z = 0 plane);
// a turned one looks along its rotated z, its rotated y up the screen.
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"

namespace engine {

float Camera::aspect() const {
    return Screen::aspect();
}

float Camera::PixelsPerUnit(float distance) const {
    float halfH = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDeg2Rad / 2);
    return halfH > 0 ? Screen::height() / (2 * halfH) : 1;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    float ppu = PixelsPerUnit(s.z);
    Vec3 local{(s.x - Screen::width() / 2.0f) / ppu, (s.y - Screen::height() / 2.0f) / ppu, s.z};
    return transform().position() + transform().rotation().Rotate(local);
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    // In the camera's own frame: x right, y up, z the distance along its view.
    Vec3 local = transform().rotation().Inverse().Rotate(w - transform().position());
    float ppu = PixelsPerUnit(local.z);
    return {local.x * ppu + Screen::width() / 2.0f, local.y * ppu + Screen::height() / 2.0f, local.z};
}

Camera* Camera::main() {
    Scene* s = Scene::Current();
    if (!s) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : s->root()->GetComponentsInChildren<Camera>())
        if (c->isActiveAndEnabled() && c->cullingMask != 0 && (!best || c->depth < best->depth)) best = c;
    return best;
}

}  // namespace engine
