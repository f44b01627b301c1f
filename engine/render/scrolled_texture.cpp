// Drifting textures on still meshes: covered runs and shade kept, the tile copied shifted each frame.
#include "engine/render/scrolled_texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/geometry_cache.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/render/turn_blit.h"

namespace engine {

namespace {
// Tiles smaller than this repeat too often to be worth copying in pieces; larger ones are no
// longer a tile worth keeping at screen size.
constexpr int kMinTile = 4, kMaxTile = 4096;
// How far, in texels, a corner's texture coordinate may stray from the square mapping found.
constexpr double kMapSlack = 0.05;

const Uint32* Row(const SDL_Surface* s, int y) {
    return (const Uint32*)((const Uint8*)s->pixels + (size_t)y * s->pitch);
}
Uint32* Row(SDL_Surface* s, int y) {
    return (Uint32*)((Uint8*)s->pixels + (size_t)y * s->pitch);
}

int Wrap(long long v, int n) {
    const long long r = v % n;
    return (int)(r < 0 ? r + n : r);
}

// Texture coordinates as a function of the viewport pixel: x across, y down, each on its own
// axis: s = s0 + (x - x0) / w, t = t0 + (y - y0) / h, w and h the tile's size in pixels.
struct SquareMap {
    double x0, s0, w, y0, t0, h;
};

// The square mapping the corners follow, false where they follow none (a turned or mirrored
// texture, a squashed or degenerate mesh, coordinates that are not numbers).
bool FindSquareMap(const std::vector<UvVertex>& v, SquareMap& map) {
    size_t left = 0, right = 0, top = 0, bottom = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!std::isfinite(v[i].position.x) || !std::isfinite(v[i].position.y) || !std::isfinite(v[i].uv.x) ||
            !std::isfinite(v[i].uv.y))
            return false;
        if (v[i].position.x < v[left].position.x) left = i;
        if (v[i].position.x > v[right].position.x) right = i;
        if (v[i].position.y < v[top].position.y) top = i;
        if (v[i].position.y > v[bottom].position.y) bottom = i;
    }
    const double spanX = (double)v[right].position.x - v[left].position.x;
    const double spanY = (double)v[bottom].position.y - v[top].position.y;
    if (!(spanX >= 2 && spanY >= 2)) return false;
    // The texture's t runs down the picture, v up it.
    auto t = [&](size_t i) { return 1.0 - v[i].uv.y; };
    const double perX = (v[right].uv.x - (double)v[left].uv.x) / spanX, perY = (t(bottom) - t(top)) / spanY;
    if (!(perX > 0 && perY > 0)) return false;
    map = {v[left].position.x, v[left].uv.x, 1 / perX, v[top].position.y, t(top), 1 / perY};
    for (size_t i = 0; i < v.size(); ++i) {
        const double ds = v[i].uv.x - (map.s0 + (v[i].position.x - map.x0) * perX);
        const double dt = t(i) - (map.t0 + (v[i].position.y - map.y0) * perY);
        if (std::fabs(ds) * map.w > kMapSlack || std::fabs(dt) * map.h > kMapSlack) return false;
    }
    return true;
}

// The texel, of a tile n pixels long, that the pixel centre at `pixel` shows.
int TexelAt(double coordinate0, double pixel0, double perTile, double pixel, int n) {
    const double s = coordinate0 + (pixel - pixel0) / perTile;
    const double f = s - std::floor(s);
    return std::clamp((int)std::floor(f * n), 0, n - 1);
}
}  // namespace

std::vector<PixelRun> CoveredRuns(const SDL_Surface* s) {
    std::vector<PixelRun> runs;
    if (!s || s->format->BytesPerPixel != 4) return runs;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* p = Row(s, y);
        for (int x = 0; x < s->w;) {
            if (!(p[x] >> 24)) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < s->w && (p[x] >> 24)) ++x;
            runs.push_back({y, x0, x});
        }
    }
    return runs;
}

void CopyScrolledRuns(const SDL_Surface* tile, int shiftX, int shiftY, const SDL_Surface* shade,
                      const std::vector<PixelRun>& runs, SDL_Surface* target, SDL_Point at,
                      const SDL_Rect& clip) {
    if (!tile || tile->w <= 0 || tile->h <= 0 || !target) return;
    const SDL_Rect whole{0, 0, target->w, target->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&clip, &whole, &area)) return;
    const int tw = tile->w, th = tile->h;
    const int sx = Wrap(shiftX, tw), sy = Wrap(shiftY, th);
    for (const PixelRun& run : runs) {
        const int y = at.y + run.y;
        if (y < area.y || y >= area.y + area.h) continue;
        if (shade && (run.y < 0 || run.y >= shade->h || run.x0 < 0 || run.x1 > shade->w)) continue;
        const int x0 = std::max(run.x0, area.x - at.x), x1 = std::min(run.x1, area.x + area.w - at.x);
        if (x0 >= x1) continue;
        const Uint32* from = Row(tile, Wrap((long long)run.y + sy, th));
        Uint32* to = Row(target, y) + at.x + x0;
        int tx = Wrap((long long)x0 + sx, tw);
        for (int x = x0; x < x1;) {
            const int n = std::min(x1 - x, tw - tx);
            std::memcpy(to + (x - x0), from + tx, (size_t)n * 4);
            x += n;
            tx = 0;
        }
        if (shade) MultiplyPixels(Row(shade, run.y) + x0, to, x1 - x0);
    }
}

bool ScrolledTexture::Still(const std::vector<UvVertex>& vertices, const std::vector<int>& triangles,
                            int outW, int outH) {
    bool same =
        vertices.size() == mPositions.size() && triangles == mTriangles && outW == mOutW && outH == mOutH;
    for (size_t i = 0; same && i < vertices.size(); ++i)
        same = vertices[i].position.x == mPositions[i].x && vertices[i].position.y == mPositions[i].y &&
               vertices[i].color == mColors[i];
    if (same) return true;
    mPositions.resize(vertices.size());
    mColors.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        mPositions[i] = vertices[i].position;
        mColors[i] = vertices[i].color;
    }
    mTriangles = triangles;
    mOutW = outW;
    mOutH = outH;
    mSince = RenderDevice::frame();
    mTried = mUsable = false;
    mRuns.clear();
    mShade.reset();
    return false;
}

bool ScrolledTexture::Make(const std::vector<UvVertex>& vertices) {
    // The whole of it opaque, or it is not a copy that replaces what lies under it.
    bool white = true;
    for (const UvVertex& v : vertices) {
        if (v.color.A8() != 255) return false;
        white = white && v.color.R8() == 255 && v.color.G8() == 255 && v.color.B8() == 255;
    }
    SDL_Rect area;
    if (!StillPictureArea(vertices, mTriangles, mOutW, mOutH, area)) return false;
    if (area.w <= 0) return true;  // wholly off the target
    const int ox = area.x, oy = area.y, w = area.w, h = area.h;
    SurfacePtr scratch(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderDevice::kPixelFormat));
    if (!scratch) return false;
    SDL_Renderer* painter = SDL_CreateSoftwareRenderer(scratch.get());
    if (!painter) return false;
    std::vector<SDL_Vertex> moved(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const UvVertex& v = vertices[i];
        moved[i].position = {v.position.x - ox, v.position.y - oy};
        moved[i].color = {v.color.R8(), v.color.G8(), v.color.B8(), 255};
    }
    // Each triangle filled on its own (one with no area after each), as a textured mesh is:
    // left to itself the renderer fills two of one colour that make a rectangle as a rectangle,
    // rounded otherwise.
    std::vector<int> apart;
    apart.reserve(mTriangles.size() * 2);
    for (size_t i = 0; i + 2 < mTriangles.size(); i += 3)
        apart.insert(apart.end(), {mTriangles[i], mTriangles[i + 1], mTriangles[i + 2], mTriangles[i],
                                   mTriangles[i], mTriangles[i]});
    const bool ok = SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_NONE) == 0 &&
                    SDL_RenderGeometry(painter, nullptr, moved.data(), (int)moved.size(), apart.data(),
                                       (int)apart.size()) == 0 &&
                    SDL_RenderFlush(painter) == 0;
    SDL_DestroyRenderer(painter);
    if (!ok) return false;
    mRuns = CoveredRuns(scratch.get());
    if (!white) mShade = std::move(scratch);
    mX = ox;
    mY = oy;
    return true;
}

bool ScrolledTexture::TileFor(const std::shared_ptr<Sprite>& sprite, int w, int h) {
    if (mSprite.lock() == sprite && mTileW == w && mTileH == h) return !mTileFailed;
    mSprite = sprite;
    mTileW = w;
    mTileH = h;
    mTile.reset();
    mTileFailed = true;
    SurfacePtr art = sprite->Rasterize(w, h);
    if (!art || art->w != w || art->h != h) return false;
    if (art->format->format != RenderDevice::kPixelFormat)
        art.reset(SDL_ConvertSurfaceFormat(art.get(), RenderDevice::kPixelFormat, 0));
    if (!art || SDL_MUSTLOCK(art.get())) return false;
    // Translucent art blends with what lies under it: not a copy.
    for (int y = 0; y < h; ++y)
        for (const Uint32* p = Row(art.get(), y); p < Row(art.get(), y) + w; ++p)
            if ((*p >> 24) != 255) return false;
    mTile = std::move(art);
    mTileFailed = false;
    return true;
}

bool ScrolledTexture::Draw(SDL_Renderer* ren, const std::shared_ptr<Sprite>& sprite,
                           const std::vector<UvVertex>& vertices, const std::vector<int>& triangles) {
    SDL_Surface* target = WritableTarget(ren);
    int outW, outH;
    if (!target || !sprite || vertices.size() < 3 || triangles.size() < 3 ||
        SDL_GetRendererOutputSize(ren, &outW, &outH) != 0)
        return false;
    if (!Still(vertices, triangles, outW, outH)) return false;
    // Still for a few frames in a row first: a mesh that moves now and then is not worth the
    // pictures.
    if (!mTried) {
        if (RenderDevice::frame() < mSince + 2) return false;
        mTried = true;
        mUsable = Make(vertices);
    }
    if (!mUsable) return false;
    SquareMap map;
    if (!FindSquareMap(vertices, map)) return false;
    const int w = (int)std::lround(map.w), h = (int)std::lround(map.h);
    if (w < kMinTile || h < kMinTile || w > kMaxTile || h > kMaxTile || !TileFor(sprite, w, h)) return false;
    if (mRuns.empty()) return true;  // nothing of it shows
    // The texel the region's first pixel shows; the rest follow a pixel a texel. A tile a fraction
    // of a pixel off its exact size is stretched as much, which no one sees.
    const int shiftX = TexelAt(map.s0, map.x0, map.w, mX + 0.5, w);
    const int shiftY = TexelAt(map.t0, map.y0, map.h, mY + 0.5, h);
    SDL_Rect view, clip;
    if (!WritableArea(ren, target, view, clip)) return true;
    CopyScrolledRuns(mTile.get(), shiftX, shiftY, mShade.get(), mRuns, target, {view.x + mX, view.y + mY},
                     clip);
    return true;
}

}  // namespace engine
