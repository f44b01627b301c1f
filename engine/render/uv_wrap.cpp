// Cutting triangles along whole uv lines so a clamped texture repeats.
#include "engine/render/uv_wrap.h"

#include <cmath>

namespace engine {

namespace {

// A triangle spanning more tiles than this is drawn clamped rather than cut into thousands of
// pieces (a mesh with absurd coordinates must not stall the frame).
constexpr int kMaxTilesPerTriangle = 64;

UvVertex Mix(const UvVertex& a, const UvVertex& b, float t) {
    return {Vec2::Lerp(a.position, b.position, t), Vec2::Lerp(a.uv, b.uv, t),
            Color::Lerp(a.color, b.color, t)};
}

// Keeps the part of `poly` where side * (uv[axis] - line) >= 0 (one Sutherland-Hodgman pass).
void ClipAgainst(std::vector<UvVertex>& poly, int axis, float line, float side,
                 std::vector<UvVertex>& scratch) {
    scratch.clear();
    const size_t n = poly.size();
    auto dist = [&](const UvVertex& v) { return side * ((axis == 0 ? v.uv.x : v.uv.y) - line); };
    for (size_t i = 0; i < n; ++i) {
        const UvVertex& a = poly[i];
        const UvVertex& b = poly[(i + 1) % n];
        const float da = dist(a), db = dist(b);
        if (da >= 0) scratch.push_back(a);
        if ((da >= 0) != (db >= 0)) scratch.push_back(Mix(a, b, da / (da - db)));
    }
    poly.swap(scratch);
}

// Twice the area of a polygon in uv space.
float UvArea2(const std::vector<UvVertex>& poly) {
    float a = 0;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        const Vec2 p = poly[i].uv, q = poly[(i + 1) % n].uv;
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a);
}

void Emit(const std::vector<UvVertex>& poly, Vec2 shift, std::vector<UvVertex>& outVertices,
          std::vector<int>& outTriangles) {
    if (poly.size() < 3) return;
    const int base = (int)outVertices.size();
    // Cut points land on the tile's edge only up to rounding; SDL refuses a whole draw for a
    // coordinate a hair outside 0..1, so they are pinned inside.
    for (const UvVertex& v : poly) {
        const Vec2 uv = v.uv - shift;
        outVertices.push_back({v.position, {Clamp01(uv.x), Clamp01(uv.y)}, v.color});
    }
    for (int i = 1; i + 1 < (int)poly.size(); ++i) {
        outTriangles.push_back(base);
        outTriangles.push_back(base + i);
        outTriangles.push_back(base + i + 1);
    }
}

}  // namespace

void WrapUvTriangles(const std::vector<UvVertex>& vertices, const std::vector<int>& triangles,
                     std::vector<UvVertex>& outVertices, std::vector<int>& outTriangles) {
    std::vector<UvVertex> poly, scratch;
    const int count = (int)vertices.size();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        const UvVertex tri[3] = {vertices[i0], vertices[i1], vertices[i2]};
        float minU = tri[0].uv.x, maxU = minU, minV = tri[0].uv.y, maxV = minV;
        for (const UvVertex& v : tri) {
            minU = std::fmin(minU, v.uv.x), maxU = std::fmax(maxU, v.uv.x);
            minV = std::fmin(minV, v.uv.y), maxV = std::fmax(maxV, v.uv.y);
        }
        if (!std::isfinite(tri[0].uv.x + tri[0].uv.y + tri[1].uv.x + tri[1].uv.y + tri[2].uv.x + tri[2].uv.y))
            continue;
        // Tiles [k, k + 1] the triangle reaches; a corner exactly on a line stays in the tile
        // below it, so a triangle spanning exactly 0..1 is one piece.
        const float u0 = std::floor(minU), v0 = std::floor(minV);
        const int tilesU = std::max(1, (int)std::ceil(maxU - u0)),
                  tilesV = std::max(1, (int)std::ceil(maxV - v0));
        if (tilesU == 1 && tilesV == 1) {
            poly.assign(tri, tri + 3);
            Emit(poly, {u0, v0}, outVertices, outTriangles);
            continue;
        }
        if ((long)tilesU * tilesV > kMaxTilesPerTriangle) {
            poly.assign(tri, tri + 3);
            Emit(poly, {0, 0}, outVertices, outTriangles);
            continue;
        }
        for (int i = 0; i < tilesU; ++i) {
            for (int j = 0; j < tilesV; ++j) {
                const float u = u0 + i, v = v0 + j;
                poly.assign(tri, tri + 3);
                ClipAgainst(poly, 0, u, 1, scratch);
                ClipAgainst(poly, 0, u + 1, -1, scratch);
                ClipAgainst(poly, 1, v, 1, scratch);
                ClipAgainst(poly, 1, v + 1, -1, scratch);
                // A tile the triangle only grazes at a corner or along a line adds nothing.
                if (UvArea2(poly) < 1e-9f) continue;
                Emit(poly, {u, v}, outVertices, outTriangles);
            }
        }
    }
}

}  // namespace engine
