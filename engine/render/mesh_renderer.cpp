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
    for (int k : mesh.triangles)
        if (k >= 0 && k < (int)out.size()) idx.push_back(k);
    idx.resize(idx.size() / 3 * 3);
    SDL_RenderGeometry(ren, tex, out.data(), (int)out.size(), idx.data(), (int)idx.size());
}

}  // namespace engine
