// Camera projections. Cameras look along +z (a camera at z = -10 sees the z = 0 plane).
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"

namespace engine {

float Camera::aspect() const { return Screen::aspect(); }

float Camera::PixelsPerUnit(float distance) const {
    float halfH = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDeg2Rad / 2);
    return halfH > 0 ? Screen::height() / (2 * halfH) : 1;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    Vec3 cam = transform().position();
    float ppu = PixelsPerUnit(s.z);
    float wx = cam.x + (s.x - Screen::width() / 2.0f) / ppu;
    float wy = cam.y + (s.y - Screen::height() / 2.0f) / ppu;
    return {wx, wy, cam.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 cam = transform().position();
    float dist = w.z - cam.z;
    float ppu = PixelsPerUnit(dist);
    return {(w.x - cam.x) * ppu + Screen::width() / 2.0f, (w.y - cam.y) * ppu + Screen::height() / 2.0f, dist};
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
