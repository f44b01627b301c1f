// Sweeping a moved kinematic fixture along its step: bounds of the way, and a sampled overlap test.
#include "engine/physics2d/kinematic_sweep_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Samples per candidate at most: a way hundreds of shapes long is tested coarser, never forever.
constexpr int kMaxSamples = 512;

b2AABB Bounds(const b2Fixture* f, const b2Transform& xf) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, xf, 0);
    return box;
}

b2Transform Between(const b2Transform& a, const b2Transform& b, float t) {
    const float angle = a.q.GetAngle() + t * (b.q.GetAngle() - a.q.GetAngle());
    return b2Transform(a.p + t * (b.p - a.p), b2Rot(angle));
}

}  // namespace

b2AABB SweptBounds(const b2Fixture* f, const b2Transform& from, const b2Transform& to) {
    b2AABB box = Bounds(f, from);
    box.Combine(Bounds(f, to));
    return box;
}

bool CrossedDuringStep(const b2Fixture* f, const b2Transform& from, const b2Transform& to,
                       const b2Fixture* g) {
    const b2Shape* shape = f->GetShape();
    const b2Shape* other = g->GetShape();
    const b2Transform& at = g->GetBody()->GetTransform();
    if (b2TestOverlap(shape, 0, other, 0, from, at)) return false;

    // Where along the way (t from 0 to 1) the moving bounds can meet the other's: the other's box
    // grown by the moving shape's half size, against the path of the moving box's centre.
    const b2AABB start = Bounds(f, from), end = Bounds(f, to);
    const b2Vec2 half{std::max(start.GetExtents().x, end.GetExtents().x),
                      std::max(start.GetExtents().y, end.GetExtents().y)};
    b2AABB target = Bounds(g, at);
    target.lowerBound -= half;
    target.upperBound += half;
    const b2Vec2 c0 = start.GetCenter(), d = end.GetCenter() - c0;
    float t0 = 0, t1 = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float c = axis == 0 ? c0.x : c0.y, v = axis == 0 ? d.x : d.y;
        const float lo = axis == 0 ? target.lowerBound.x : target.lowerBound.y;
        const float hi = axis == 0 ? target.upperBound.x : target.upperBound.y;
        if (std::abs(v) < 1e-9f) {
            if (c < lo || c > hi) return false;
            continue;
        }
        float a = (lo - c) / v, b = (hi - c) / v;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // Samples half the moving shape's smaller size apart: no shape it could overlap fits between
    // two of them.
    const float spacing = std::max(std::min(half.x, half.y), b2_linearSlop);
    const float span = (t1 - t0) * d.Length();
    const int samples = std::clamp((int)std::ceil(span / spacing), 1, kMaxSamples);
    for (int i = 0; i <= samples; ++i) {
        const float t = t0 + (t1 - t0) * (float)i / (float)samples;
        if (t <= 0) continue;
        if (b2TestOverlap(shape, 0, other, 0, Between(from, to, t), at)) return true;
    }
    return false;
}

}  // namespace engine
