// Internal: unit conversion between the engine's world units and Box2D's metres, and user-data casts.
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Box2D works in metres and radians; the engine in world units and degrees. Every value that
// crosses the boundary goes through these, with the world's units-per-metre scale.
inline b2Vec2 ToB2(Vec2 v, float unitsPerMetre) {
    return {v.x / unitsPerMetre, v.y / unitsPerMetre};
}
inline Vec2 FromB2(const b2Vec2& v, float unitsPerMetre) {
    return {v.x * unitsPerMetre, v.y * unitsPerMetre};
}

inline Collider2D* ColliderOf(b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(f->GetUserData().pointer) : nullptr;
}
inline Rigidbody2D* RigidbodyOf(b2Body* b) {
    return b ? reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer) : nullptr;
}

// A fixture's bounds where its body is now. Unlike b2Fixture::GetAABB this needs no broad-phase
// proxy, which a disabled body does not have.
inline b2AABB ShapeBounds(b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}

inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Collects every fixture an AABB query reports.
class FixtureCollector : public b2QueryCallback {
  public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// The z-rotation of a world rotation, in radians, for Box2D.
inline float AngleOf(const Quat& q) {
    return q.EulerZDegrees() * kDeg2Rad;
}

}  // namespace engine
