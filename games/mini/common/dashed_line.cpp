// The dashed line mesh.
#include "games/mini/common/dashed_line.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace MiniCommon {
using namespace engine;

// Builds a row of dashes along the object's local x axis, centred on its origin, as one mesh in a
// single colour. Square dashes are two triangles each; rounded ones are fans around a middle
// vertex.
MeshRenderer* AddDashedLine(GameObject* obj, float length, const DashStyle& style, int sortingOrder) {
    auto* renderer = obj->AddComponent<MeshRenderer>();
    renderer->sortingOrder = sortingOrder;
    Mesh& m = renderer->mesh;
    const float step = style.dash + style.gap, half = style.thickness / 2;
    // Written as negations so that NaN is rejected too; the renderer then comes back with an empty
    // mesh.
    if (!(step > 0) || !(length > 0)) return renderer;
    // Centred, so the ends of the line look alike.
    const int count = std::max(1, (int)std::floor((length + style.gap) / step));
    // The last dash has no gap after it. For length 10, dash 1 and gap 0.5, count is 10.5 / 1.5 =
    // 7, the row spans 10 and start is -5.
    const float start = -(count * step - style.gap) / 2;
    // A rounded dash is a small polygon: a capsule with semicircles of six segments.
    const int capSegments = style.round ? 6 : 0;
    for (int i = 0; i < count; ++i) {
        const float x0 = start + i * step, x1 = x0 + style.dash;
        const int base = (int)m.vertices.size();
        if (!style.round) {
            m.vertices.insert(m.vertices.end(),
                              {{x0, -half, 0}, {x1, -half, 0}, {x1, half, 0}, {x0, half, 0}});
            m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        } else {
            // Capping the radius at half the dash keeps the caps from crossing: a dash of 0.2 with
            // thickness 0.5 becomes a circle of radius 0.1.
            const float r = std::min(half, style.dash / 2), a = x0 + r, b = x1 - r;
            m.vertices.push_back({(x0 + x1) / 2, 0, 0});
            for (int k = 0; k <= capSegments; ++k) {  // right cap, bottom to top
                float t = -kPi / 2 + kPi * k / capSegments;
                m.vertices.push_back({b + r * std::cos(t), r * std::sin(t), 0});
            }
            for (int k = 0; k <= capSegments; ++k) {  // left cap, top to bottom
                float t = kPi / 2 + kPi * k / capSegments;
                m.vertices.push_back({a + r * std::cos(t), r * std::sin(t), 0});
            }
            // Two caps of seven points make 14 rim vertices after the hub at base; the modulo
            // joins the last back to the first.
            const int rim = 2 * (capSegments + 1);
            for (int k = 0; k < rim; ++k)
                m.triangles.insert(m.triangles.end(), {base, base + 1 + k, base + 1 + (k + 1) % rim});
        }
    }
    m.colors.assign(m.vertices.size(), style.color);
    return renderer;
}

}  // namespace MiniCommon
