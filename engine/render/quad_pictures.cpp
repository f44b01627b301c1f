// Kept pictures of a mesh's rectangles: each filled once by a scratch software renderer, copied 1:1.
#include "engine/render/quad_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/render_device.h"
#include "engine/render/stretch_cache.h"
#include "engine/render/surface_ink.h"

namespace engine {

namespace {

constexpr size_t kMaxEntries = 48;
// Shapes not drawn for this many frames are let go (a bubble that popped, a size passed by).
constexpr unsigned kStaleFrames = 30;

// The renderer's own rounding of a corner to whole pixels.
bool WholePixels(SDL_FPoint p, SDL_Point& out) {
    if (!(std::fabs(p.x) < 1e7f && std::fabs(p.y) < 1e7f)) return false;
    out = {(int)p.x, (int)p.y};
    return true;
}

// A scratch software renderer over a transparent w x h surface, drawing with a copy of `texture`
// (same filter and tint, no blending): what it fills is what each pixel would be blended with.
struct Scratch {
    SurfacePtr surface;
    SDL_Renderer* painter = nullptr;
    SDL_Texture* texture = nullptr;
    Scratch(SDL_Texture* source, Uint8 r, Uint8 g, Uint8 b, Uint8 a, int w, int h) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderDevice::kPixelFormat));
        painter = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
        SurfacePtr pixels = painter ? BorrowTexturePixels(source) : nullptr;
        if (!pixels) return;
        texture = SDL_CreateTexture(painter, RenderDevice::kPixelFormat, SDL_TEXTUREACCESS_STATIC, pixels->w,
                                    pixels->h);
        if (!texture || SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
            if (texture) SDL_DestroyTexture(texture);
            texture = nullptr;
            return;
        }
        SDL_ScaleMode scaleMode;
        SDL_GetTextureScaleMode(source, &scaleMode);
        SDL_SetTextureScaleMode(texture, scaleMode);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    ~Scratch() {
        if (texture) SDL_DestroyTexture(texture);
        if (painter) SDL_DestroyRenderer(painter);
    }
    bool ok() const { return texture != nullptr; }
    void Clear() {
        SDL_SetRenderDrawColor(painter, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_NONE);
        SDL_RenderClear(painter);
    }
    // Each triangle on its own: the renderer's filler, never its shortcut for rectangles.
    bool Triangles(const SDL_Vertex* v) {
        const bool ok = SDL_RenderGeometry(painter, texture, v, 3, nullptr, 0) == 0 &&
                        SDL_RenderGeometry(painter, texture, v + 3, 3, nullptr, 0) == 0;
        return SDL_RenderFlush(painter) == 0 && ok;
    }
};

}  // namespace

bool QuadPictures::Shape::operator==(const Shape& o) const {
    return texture == o.texture && r == o.r && g == o.g && b == o.b && a == o.a && w == o.w && h == o.h &&
           std::memcmp(corners.data(), o.corners.data(), sizeof(corners)) == 0;
}

bool QuadPictures::Draw(SDL_Renderer* ren, SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                        const std::vector<int>& indices) {
    if (!RenderDevice::keepsCopies() || !ren || !texture || indices.empty() || indices.size() % 6 != 0)
        return false;
    SDL_BlendMode blend;
    if (SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return false;
    float sx, sy;
    SDL_RenderGetScale(ren, &sx, &sy);
    int outW, outH;
    if (sx != 1 || sy != 1 || SDL_GetRendererOutputSize(ren, &outW, &outH) != 0) return false;
    SDL_Rect view{0, 0, outW, outH};
    if (SDL_RenderIsClipEnabled(ren)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(ren, &clip);
        if (!SDL_IntersectRect(&view, &clip, &view)) return true;
    }
    if (mGeneration != RenderDevice::generation()) {
        for (Entry& e : mEntries) (void)e.picture.release();  // went with the renderer that is gone
        mEntries.clear();
        mGeneration = RenderDevice::generation();
    }
    Shape base;
    base.texture = texture;
    SDL_GetTextureColorMod(texture, &base.r, &base.g, &base.b);
    SDL_GetTextureAlphaMod(texture, &base.a);

    // All or nothing: every pair of triangles must be a rectangle before anything is drawn.
    struct Placed {
        SDL_Rect box;
        SDL_Point corners[6];
        size_t first;  // its first index
    };
    std::vector<Placed> quads;
    quads.reserve(indices.size() / 6);
    const int n = (int)vertices.size();
    for (size_t i = 0; i < indices.size(); i += 6) {
        Placed q;
        SDL_Point* p = q.corners;
        int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
        for (int k = 0; k < 6; ++k) {
            const int v = indices[i + k];
            if (v < 0 || v >= n || !WholePixels(vertices[v].position, p[k])) return false;
            x0 = std::min(x0, p[k].x), y0 = std::min(y0, p[k].y);
            x1 = std::max(x1, p[k].x), y1 = std::max(y1, p[k].y);
        }
        if (x1 <= x0 || y1 <= y0) return false;
        // Corners 0..3: top-left, top-right, bottom-left, bottom-right.
        int corner[6];
        for (int k = 0; k < 6; ++k) {
            if ((p[k].x != x0 && p[k].x != x1) || (p[k].y != y0 && p[k].y != y1)) return false;
            corner[k] = (p[k].x == x1 ? 1 : 0) + (p[k].y == y1 ? 2 : 0);
        }
        // Two triangles of three corners each, covering all four, meeting along a diagonal.
        unsigned first = 0, second = 0;
        for (int k = 0; k < 3; ++k) first |= 1u << corner[k], second |= 1u << corner[k + 3];
        const unsigned shared = first & second;
        if (__builtin_popcount(first) != 3 || __builtin_popcount(second) != 3 || (first | second) != 15 ||
            (shared != 0b1001 && shared != 0b0110))
            return false;
        q.box = {x0, y0, x1 - x0, y1 - y0};
        q.first = i;
        quads.push_back(q);
    }
    const unsigned now = RenderDevice::frame();
    Shape shape = base;
    for (const Placed& q : quads) {
        if (!SDL_HasIntersection(&q.box, &view)) continue;  // the renderer would fill none of it
        shape.w = q.box.w;
        shape.h = q.box.h;
        for (int k = 0; k < 6; ++k) {
            SDL_Vertex v = vertices[indices[q.first + k]];
            v.position = {(float)(q.corners[k].x - q.box.x), (float)(q.corners[k].y - q.box.y)};
            shape.corners[k] = v;
        }
        const Entry* e = Find(shape, vertices, indices, q.first);
        if (!e) {
            // No picture to be had: these two triangles as the renderer fills them.
            SDL_RenderGeometry(ren, texture, vertices.data(), n, indices.data() + q.first, 6);
            continue;
        }
        if (!e->picture) continue;
        int w, h;
        SDL_QueryTexture(e->picture.get(), nullptr, nullptr, &w, &h);
        const SDL_Rect at{q.box.x + e->dx, q.box.y + e->dy, w, h};
        SDL_RenderCopy(ren, e->picture.get(), nullptr, &at);
    }
    std::erase_if(mEntries, [&](const Entry& e) { return e.lastFrame + kStaleFrames < now; });
    return true;
}

size_t QuadPictures::size() const {
    return std::count_if(mEntries.begin(), mEntries.end(), [](const Entry& e) { return e.usable; });
}

const QuadPictures::Entry* QuadPictures::Find(const Shape& shape, const std::vector<SDL_Vertex>& vertices,
                                              const std::vector<int>& indices, size_t first) {
    const unsigned now = RenderDevice::frame();
    for (Entry& e : mEntries)
        if (e.shape == shape) {
            e.lastFrame = now;
            return e.usable ? &e : nullptr;
        }
    Entry e;
    e.shape = shape;
    e.lastFrame = now;
    e.usable = Make(e, vertices, indices, first);
    if (mEntries.size() >= kMaxEntries)
        mEntries.erase(std::min_element(mEntries.begin(), mEntries.end(), [](const Entry& a, const Entry& b) {
            return a.lastFrame < b.lastFrame;
        }));
    mEntries.push_back(std::move(e));
    return mEntries.back().usable ? &mEntries.back() : nullptr;
}

bool QuadPictures::Make(Entry& e, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                        size_t first) {
    const Shape& s = e.shape;
    // A margin of two pixels: the probe below sets the corners off by fractions.
    Scratch scratch(s.texture, s.r, s.g, s.b, s.a, s.w + 2, s.h + 2);
    if (!scratch.ok()) return false;
    // The renderer copies some rectangles of two triangles instead of filling them, rounding the
    // copy's size otherwise. Which ones depends on how the triangles name their corners, so ask it:
    // set this very pair off by fractions of a pixel where the two roundings part, as it came.
    std::vector<SDL_Vertex> probe;
    std::vector<int> probeIndices, seen;
    for (size_t k = 0; k < 6; ++k) {
        const int v = indices[first + k];
        const auto it = std::find(seen.begin(), seen.end(), v);
        if (it != seen.end()) {
            probeIndices.push_back((int)(it - seen.begin()));
            continue;
        }
        seen.push_back(v);
        SDL_Vertex moved = vertices[v];
        const SDL_FPoint c = s.corners[k].position;
        // Left and top corners 0.6 in, right and bottom ones 0.3: filled, the corners round to
        // the same whole pixels; copied, the rectangle comes out a pixel short each way.
        moved.position = {c.x + (c.x == 0 ? 0.6f : 0.3f), c.y + (c.y == 0 ? 0.6f : 0.3f)};
        probe.push_back(moved);
        probeIndices.push_back((int)probe.size() - 1);
    }
    scratch.Clear();
    if (SDL_RenderGeometry(scratch.painter, scratch.texture, probe.data(), (int)probe.size(),
                           probeIndices.data(), 6) != 0 ||
        SDL_RenderFlush(scratch.painter) != 0)
        return false;
    const size_t bytes = (size_t)scratch.surface->pitch * scratch.surface->h;
    std::vector<Uint8> asCame((Uint8*)scratch.surface->pixels, (Uint8*)scratch.surface->pixels + bytes);
    scratch.Clear();
    if (!scratch.Triangles(s.corners.data())) return false;
    if (std::memcmp(asCame.data(), scratch.surface->pixels, bytes) != 0) return false;
    // Filled as triangles: the picture is the pair filled at its whole-pixel corners.
    const SDL_Rect ink = InkBounds(scratch.surface.get());
    if (ink.w <= 0) return true;  // nothing of it shows
    SurfacePtr kept = SurfacePart(scratch.surface.get(), ink);
    if (!kept) return false;
    e.picture.reset(RenderDevice::CreateTexture(kept.get()));
    if (!e.picture) return false;
    // Opaque all over its box, it replaces what lies under it: the pixels blending would give.
    SDL_SetTextureBlendMode(
        e.picture.get(), RenderDevice::IsOpaque(e.picture.get()) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    e.dx = ink.x;
    e.dy = ink.y;
    return true;
}

}  // namespace engine
