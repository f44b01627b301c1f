// Mesh drawing: object space -> world -> viewport pixels.
#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"

namespace engine {

void MeshRenderer::Draw(const Camera& cam) {
    SDL_Renderer* ren = RenderDevice::renderer();
    if (!ren || mesh.vertices.empty() || mesh.triangles.size() < 3) return;
    const Material& m = *material;
    SDL_Texture* tex = m.texture ? m.texture->TextureFor(m.textureSize, m.textureSize) : nullptr;
    const Transform& t = gameObject()->transform();
    std::vector<SDL_Vertex> out(mesh.vertices.size());
    // Offsets wrap so a scrolling texture never runs off its uv range.
    Vec2 off{m.mainTextureOffset.x - std::floor(m.mainTextureOffset.x), m.mainTextureOffset.y - std::floor(m.mainTextureOffset.y)};
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3 s = cam.WorldToScreenPoint(t.TransformPoint(mesh.vertices[i]));
        Color c = (i < mesh.colors.size() ? mesh.colors[i] : Color{}) * m.color;
        Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] + off : Vec2{};
        out[i].position = {s.x + RenderDevice::viewportX(), Screen::height() - s.y + RenderDevice::viewportY()};
        out[i].color = {c.R8(), c.G8(), c.B8(), c.A8()};
        out[i].tex_coord = {uv.x, 1 - uv.y};
    }
    std::vector<int> idx;
    idx.reserve(mesh.triangles.size());
    const int n = (int)out.size();
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (a < 0 || a >= n || b < 0 || b >= n || c < 0 || c >= n) continue;
        if (cullBackFaces) {
            // Viewport y grows downward, so a face turned to the camera winds clockwise there.
            const SDL_FPoint p = out[a].position, q = out[b].position, r = out[c].position;
            if ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x) >= 0) continue;
        }
        idx.insert(idx.end(), {a, b, c});
    }
    SDL_RenderGeometry(ren, tex, out.data(), (int)out.size(), idx.data(), (int)idx.size());
}

}  // namespace engine
