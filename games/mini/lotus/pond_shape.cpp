// The pond's outline and the meshes of its water and bank.
#include "games/mini/lotus/pond_shape.h"

#include <algorithm>
#include <cmath>

namespace MiniLotus {
using namespace engine;

// Turns a few numbers into the pond's shapes, with no state kept between calls. PondOutline makes
// a ring of points round the origin, and the last point joins the first without being repeated.
// Offset moves such a ring outward or inward, which is how GridMesh widens its area before asking
// Inside which squares to keep. RingMesh pairs two rings point by point, so both must start at the
// same angle and run the same way.
std::vector<Vec2> PondOutline(Vec2 half, int count) {
    // A superellipse (n = 2.6: rounder than a box, fuller than an ellipse) whose radius wobbles a
    // little, so the shore looks dug rather than drawn with a compass.
    constexpr float n = 2.6f;
    std::vector<Vec2> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const float t = 2 * kPi * i / count;
        const float c = std::cos(t), s = std::sin(t);
        const float wobble = 1 + 0.035f * std::sin(3 * t + 0.7f) + 0.025f * std::sin(5 * t + 2.1f);
        // The power is taken of the absolute value, since a negative base with a fractional
        // exponent gives NaN; copysign then restores the quadrant.
        const float x = half.x * std::copysign(std::pow(std::fabs(c), 2 / n), c);
        const float y = half.y * std::copysign(std::pow(std::fabs(s), 2 / n), s);
        // The two ripples add at most 0.035 + 0.025, so dividing by 1.06 keeps every point within
        // `half`.
        points.push_back(Vec2{x, y} * (wobble / 1.06f));
    }
    return points;
}

std::vector<Vec2> Offset(const std::vector<Vec2>& outline, float by) {
    std::vector<Vec2> out;
    out.reserve(outline.size());
    for (Vec2 p : outline) {
        const float len = p.Length();
        // With `by` 1, (3, 4) has length 5 and becomes (3.6, 4.8); a point at the middle has no
        // direction and stays.
        out.push_back(len > 1e-6f ? p * ((len + by) / len) : p);
    }
    return out;
}

namespace {

// Whether p lies inside the closed outline (even-odd rule).
bool Inside(const std::vector<Vec2>& outline, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        // The first test also rules out level edges, so the division never meets a zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

Mesh GridMesh(const std::vector<Vec2>& outline, float cell, float reach, float tile, Vec2 bright, float dim) {
    Mesh m;
    if (outline.size() < 3 || !(cell > 0)) return m;
    const std::vector<Vec2> wide = Offset(outline, reach);
    Vec2 lo = wide.front(), hi = lo;
    for (Vec2 p : wide) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The grid starts on whole cells, so cells line up with the texture's tiles.
    const int x0 = (int)std::floor(lo.x / cell), x1 = (int)std::ceil(hi.x / cell);
    const int y0 = (int)std::floor(lo.y / cell), y1 = (int)std::ceil(hi.y / cell);
    const int cols = x1 - x0 + 1;
    float far = 0;
    for (Vec2 p : wide) far = std::max(far, Vec2::Distance(p, bright));
    std::vector<int> index((size_t)cols * (y1 - y0 + 1), -1);
    auto vertex = [&](int i, int j) {
        // Neighbouring squares share corners: -1 marks one not made yet, and only kept squares ask
        // for any.
        int& k = index[(size_t)(j - y0) * cols + (i - x0)];
        if (k < 0) {
            const Vec2 p{i * cell, j * cell};
            k = (int)m.vertices.size();
            m.vertices.push_back({p.x, p.y, 0});
            m.uv.push_back(p / tile);
            // With `dim` 0.8, a corner halfway to the farthest point gets 0.9; the min stops
            // corners beyond it from going darker than `dim`.
            const float light = 1 - (1 - dim) * std::min(1.0f, Vec2::Distance(p, bright) / far);
            m.colors.push_back({light, light, light, 1});
        }
        return k;
    };
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
            if (!Inside(wide, {(i + 0.5f) * cell, (j + 0.5f) * cell})) continue;
            const int a = vertex(i, j), b = vertex(i + 1, j), c = vertex(i + 1, j + 1), d = vertex(i, j + 1);
            m.triangles.insert(m.triangles.end(), {a, b, c, a, c, d});
        }
    return m;
}

Mesh RingMesh(const std::vector<Vec2>& innerOutline, const std::vector<Vec2>& outerOutline, Color inner,
              Color outer, int first, int count) {
    Mesh m;
    const int n = (int)std::min(innerOutline.size(), outerOutline.size());
    if (n < 2) return m;
    if (count < 0 || count > n) count = n;
    // One pair more than pieces: with 72 points, `first` 66 and `count` 6, the last pair wraps to
    // point 0 and closes the band.
    for (int k = 0; k <= count; ++k) {
        const int i = ((first + k) % n + n) % n;
        m.vertices.push_back({innerOutline[i].x, innerOutline[i].y, 0});
        m.vertices.push_back({outerOutline[i].x, outerOutline[i].y, 0});
        m.colors.push_back(inner);
        m.colors.push_back(outer);
    }
    for (int k = 0; k < count; ++k) {
        const int a = 2 * k, b = 2 * (k + 1);
        m.triangles.insert(m.triangles.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    return m;
}

}  // namespace MiniLotus
