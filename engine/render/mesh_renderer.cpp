// Mesh drawing: object space -> world -> viewport pixels.
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/still_backdrop.h"
#include "engine/render/uv_wrap.h"

namespace engine {

// Projects the vertices to viewport pixels, then offers them to mScrolled, whose success ends the
// draw. Otherwise the uvs are wrapped, the result becomes SDL vertices and a filtered index list,
// and mQuads or mGeometry draws it. A split-off colour layer, if there is one, goes over it last.
void MeshRenderer::Draw(const Camera& cam) {
    SDL_Renderer* ren = RenderDevice::renderer();
    if (!ren || mesh.vertices.empty() || mesh.triangles.size() < 3) return;
    const Material& m = *material;
    SDL_Texture* tex = m.texture ? m.texture->TextureFor(m.textureSize, m.textureSize) : nullptr;
    const Transform& t = gameObject()->transform();
    std::vector<UvVertex> in(mesh.vertices.size());
    // Offsets wrap so a scrolling texture never runs off its uv range.
    Vec2 off{m.mainTextureOffset.x - std::floor(m.mainTextureOffset.x),
             m.mainTextureOffset.y - std::floor(m.mainTextureOffset.y)};
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Screen y is subtracted from the height below because SDL's y grows downward.
        Vec3 s = cam.WorldToScreenPoint(t.TransformPoint(mesh.vertices[i]));
        in[i].position = {s.x + RenderDevice::viewportX(),
                          Screen::height() - s.y + RenderDevice::viewportY()};
        in[i].color = (i < mesh.colors.size() ? mesh.colors[i] : Color{}) * m.color;
        // The offset is already within 0..1 here: 2.3 became 0.3 and -0.25 became 0.75. A vertex
        // without a uv gets zero and no offset.
        in[i].uv = i < mesh.uv.size() ? mesh.uv[i] + off : Vec2{};
    }
    // Multiplying and culling are applied only further down, so a mesh that needs either must not
    // leave here.
    if (scrollByWholePixels && tex && m.repeatTexture && !m.multiply && !cullBackFaces &&
        mScrolled.Draw(ren, m.texture, in, mesh.triangles))
        return;
    // Not copied, the texture is filled several times faster in one colour by the software
    // renderer: opaque colours are then multiplied in after it, kept as a picture while they hold.
    std::vector<SDL_Vertex> light;
    // Alpha must be full throughout because the later multiply pass changes colours only and could
    // not carry translucency. When a condition fails, light stays empty and the colours stay in
    // the vertices.
    if (scrollByWholePixels && tex && RenderDevice::isSoftware() && !m.multiply && m.color.A8() == 255 &&
        !mesh.colors.empty() &&
        std::all_of(mesh.colors.begin(), mesh.colors.end(), [](const Color& c) { return c.A8() == 255; })) {
        light.resize(in.size());
        // Splits each colour into two factors: the mesh colour goes to light and the tint stays on
        // the texture. A mesh colour of 0.5 under a tint of 0.8 still ends near 0.4, but in two
        // passes.
        for (size_t i = 0; i < in.size(); ++i) {
            const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color{};
            light[i].position = {in[i].position.x, in[i].position.y};
            light[i].color = {c.R8(), c.G8(), c.B8(), 255};
            in[i].color = m.color;
        }
    }
    const std::vector<UvVertex>* verts = &in;
    const std::vector<int>* tris = &mesh.triangles;
    std::vector<UvVertex> wrapped;
    std::vector<int> wrappedTris;
    if (tex && m.repeatTexture) {
        // The wrapped triangles index the wrapped vertices, so both pointers must switch together.
        WrapUvTriangles(in, mesh.triangles, wrapped, wrappedTris);
        verts = &wrapped;
        tris = &wrappedTris;
    }
    std::vector<SDL_Vertex> out(verts->size());
    for (size_t i = 0; i < verts->size(); ++i) {
        const UvVertex& v = (*verts)[i];
        out[i].position = {v.position.x, v.position.y};
        out[i].color = {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()};
        // Mesh v starts at the bottom and SDL's at the top, so 0.25 becomes 0.75.
        out[i].tex_coord = {v.uv.x, 1 - v.uv.y};
    }
    std::vector<int> idx;
    idx.reserve((*tris).size());
    const int n = (int)out.size();
    for (size_t i = 0; i + 2 < (*tris).size(); i += 3) {
        const int a = (*tris)[i], b = (*tris)[i + 1], c = (*tris)[i + 2];
        // A triangle with an index outside the vertex list is dropped whole, before its corners
        // are read.
        if (a < 0 || a >= n || b < 0 || b >= n || c < 0 || c >= n) continue;
        if (cullBackFaces) {
            // Viewport y grows downward, so a face turned to the camera winds clockwise there.
            const SDL_FPoint p = out[a].position, q = out[b].position, r = out[c].position;
            // Corners (0,0), (10,0), (0,10) give 100 and are skipped; with the last two swapped
            // they give -100 and are kept. Zero area is skipped too.
            if ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x) >= 0) continue;
        }
        idx.insert(idx.end(), {a, b, c});
    }
    if (fillEveryTriangle) {
        // A triangle with no area after each: no two in a row can make a rectangle.
        std::vector<int> apart;
        apart.reserve(idx.size() * 2);
        // Indices 0 1 2 become 0 1 2 0 0 0. This has to follow the culling, which would throw the
        // empty triangles away.
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
            apart.insert(apart.end(), {idx[i], idx[i + 1], idx[i + 2], idx[i], idx[i], idx[i]});
        idx.swap(apart);
    }
    SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND;
    if (m.multiply) {
        SDL_GetRenderDrawBlendMode(ren, &drawBlend);
        // A textured mesh blends by its texture's mode, an untextured one by the renderer's draw
        // mode.
        if (tex)
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_MOD);
        else
            SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_MOD);
    }
    mGeometry.SetKeepTranslucent(keepTranslucentPicture);
    // Both take the same lists, so when mQuads declines, mGeometry draws the whole mesh.
    if (!(keepQuadPictures && mQuads.Draw(ren, tex, out, idx))) mGeometry.Draw(ren, tex, out, idx);
    if (m.multiply) {
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(ren, drawBlend);
    }
    // Must come after the texture, since it multiplies the pixels already drawn. It uses the
    // mesh's own triangles because light has one entry per mesh vertex, not per wrapped one.
    if (!light.empty()) {
        std::vector<int> lightTris;
        lightTris.reserve(mesh.triangles.size());
        for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2],
                      k = (int)light.size();
            if (a >= 0 && a < k && b >= 0 && b < k && c >= 0 && c < k)
                lightTris.insert(lightTris.end(), {a, b, c});
        }
        SDL_GetRenderDrawBlendMode(ren, &drawBlend);
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_MOD);
        mLight.Draw(ren, nullptr, light, lightTris);
        SDL_SetRenderDrawBlendMode(ren, drawBlend);
    }
}

bool MeshRenderer::DescribeStill(StillState& state) const {
    const Material& m = *material;
    state.AddPicture(m.texture);
    state.Add(m.color);
    state.Add(m.mainTextureOffset);
    state.Add(m.repeatTexture), state.Add(m.textureSize), state.Add(m.multiply);
    state.Add(cullBackFaces), state.Add(keepQuadPictures), state.Add(fillEveryTriangle);
    state.Add(keepTranslucentPicture);
    // Each list is preceded by its length, so values cannot pass from one list to the next
    // unnoticed.
    state.Add((int)mesh.vertices.size());
    for (Vec3 v : mesh.vertices) state.Add(v);
    state.Add((int)mesh.uv.size());
    for (Vec2 v : mesh.uv) state.Add(v);
    state.Add((int)mesh.colors.size());
    for (Color c : mesh.colors) state.Add(c);
    state.Add((int)mesh.triangles.size());
    for (int i : mesh.triangles) state.Add(i);
    // Every vertex goes through the whole chain of transforms up to the root.
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        const Transform& t = o->transform();
        state.Add(t.localPosition());
        state.Add(t.localRotation());
        state.Add(t.localScale());
    }
    return true;
}

}  // namespace engine
