// Box meshes with per-face light and grain, and the soft floor shadow.
#include "games/mini/xylophone/solid_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace MiniXylophone {
using namespace engine;

namespace {

// Towards the room's light: high above, a little to the left and in front of the player.
const Vec3 kLight = Unit({-0.35f, 1, -0.45f});
constexpr float kAmbient = 0.52f, kDiffuse = 0.48f;

}  // namespace

MeshRenderer* AddBlock(GameObject* obj, Vec3 size, const BlockLook& look, int sortingOrder) {
    auto* renderer = obj->AddComponent<MeshRenderer>();
    renderer->sortingOrder = sortingOrder;
    renderer->cullBackFaces = true;
    renderer->material->texture = look.grain;
    Mesh& mesh = renderer->mesh;
    const Vec3 half = size * 0.5f;
    const Quat turn = obj->transform().rotation();
    // Neighbouring blocks should not show the same stretch of grain. Texture coordinates stay
    // within 0..1: the software renderer drops a textured mesh that runs past them.
    const Vec3 at = obj->transform().position();
    const float shift = 0.2f * std::fabs(std::fmod(at.x * 0.37f + at.z * 0.61f + at.y * 0.23f, 1.0f));
    // Each face: its outward normal n and two axes along it with u x v = n. The world is seen
    // with x right, y up and z away (left-handed), so the corners (-u -v, +u -v, +u +v, -u +v)
    // run clockwise seen from outside, and the triangles take them the other way round.
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.0f, -1.0f}) {
            const Vec3 n = axes[a] * sign;
            const Vec3 u = axes[(a + 1) % 3] * sign, v = axes[(a + 2) % 3];
            const float hn = Dot(half, axes[a]), hu = Dot(half, axes[(a + 1) % 3]),
                        hv = Dot(half, axes[(a + 2) % 3]);
            const float light = kAmbient + kDiffuse * std::max(0.0f, Dot(turn.Rotate(n), kLight));
            Color c{look.color.r * light, look.color.g * light, look.color.b * light, look.color.a};
            const int base = (int)mesh.vertices.size();
            const float cu[4] = {-1, 1, 1, -1}, cv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                mesh.vertices.push_back(n * hn + u * (cu[k] * hu) + v * (cv[k] * hv));
                mesh.colors.push_back(c);
                // The grain runs along the face's longer side.
                float su = (cu[k] + 1) / 2, sv = (cv[k] + 1) / 2;
                if (hu >= hv)
                    mesh.uv.push_back({su, shift + sv * std::min(1.0f, hv / std::max(hu, 1e-6f)) * 0.8f});
                else
                    mesh.uv.push_back({sv, shift + su * std::min(1.0f, hu / std::max(hv, 1e-6f)) * 0.8f});
            }
            mesh.triangles.insert(mesh.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    return renderer;
}

MeshRenderer* AddFloorShadow(GameObject* obj, Vec2 center, Vec2 half, float blur, float alpha,
                             int sortingOrder) {
    auto* renderer = obj->AddComponent<MeshRenderer>();
    renderer->sortingOrder = sortingOrder;
    Mesh& mesh = renderer->mesh;
    const Color dark{0.16f, 0.1f, 0.05f, alpha}, clear{0.16f, 0.1f, 0.05f, 0};
    // An opaque core and a ring around it that fades out.
    for (int ring = 0; ring < 2; ++ring) {
        const float grow = ring == 0 ? 0 : blur;
        const Vec2 corner[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (Vec2 k : corner) {
            mesh.vertices.push_back({center.x + k.x * (half.x + grow), 0, center.y + k.y * (half.y + grow)});
            mesh.colors.push_back(ring == 0 ? dark : clear);
        }
    }
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 4; ++k) {
        const int a = k, b = (k + 1) % 4;
        mesh.triangles.insert(mesh.triangles.end(), {a, 4 + a, 4 + b, a, 4 + b, b});
    }
    return renderer;
}

}  // namespace MiniXylophone
