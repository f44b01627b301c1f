// Collider shapes mapped into the body frame and checked before Box2D sees them (it asserts on
// degenerate polygons, which would take the whole app down).
#include "engine/physics2d/shape_builder_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/box2d_bridge.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/polygon_pieces_2d.h"

namespace engine {

namespace {

// Points closer than this (metres) are one point to Box2D; polygons thinner than it have no area.
constexpr float kWeld = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

bool AllFinite(const std::vector<Vec2>& pts) {
    return std::all_of(pts.begin(), pts.end(), [](Vec2 p) { return IsFinite(p); });
}

}  // namespace

// The collider and its transform are held by reference, so the builder must not outlive either.
// The frame's sine and cosine are taken once here because every mapped point needs them.
ShapeBuilder2D::ShapeBuilder2D(const Collider2D& collider, const Transform& colliderTransform,
                               Vec2 framePosition, float frameRadians, float unitsPerMetre)
    : mCollider(collider),
      mTransform(colliderTransform),
      mFramePosition(framePosition),
      mCos(std::cos(frameRadians)),
      mSin(std::sin(frameRadians)),
      mUnitsPerMetre(unitsPerMetre) {}

// Goes local to world, then undoes the frame's position and rotation, then divides into metres.
// For a frame at (10, 0) turned 90 degrees with 100 units per metre, the world point (10, 200)
// becomes (2, 0). Nothing is checked here, so callers must test the result for finiteness.
Vec2 ShapeBuilder2D::Map(Vec2 local) const {
    Vec2 d = mTransform.TransformPoint({local.x, local.y, 0}).xy() - mFramePosition;
    return Vec2{mCos * d.x + mSin * d.y, -mSin * d.x + mCos * d.y} / mUnitsPerMetre;
}

void ShapeBuilder2D::Error(const std::string& what) const {
    GameObject* obj = mCollider.gameObject();
    Log::Error(Str(mCollider.typeName(), " on ", obj ? obj->Path() : std::string("?"), ": ", what));
}

void ShapeBuilder2D::AddCircle(Vec2 localCenter, float localRadius) {
    Vec3 s = mTransform.lossyScale();
    Vec2 c = Map(localCenter);
    // A Box2D circle cannot be an ellipse, so the larger axis scale wins: radius 0.5 at scale 2x3
    // and one unit per metre gives 1.5. The absolute values let a mirrored object keep its circle,
    // while a negative radius stays negative and is refused below.
    float r = localRadius * std::max(std::fabs(s.x), std::fabs(s.y)) / mUnitsPerMetre;
    if (!IsFinite(c) || !std::isfinite(r) || r <= 1e-6f) {
        Error(Str("radius ", localRadius, " at scale ", s.x, "x", s.y, " gives no circle"));
        return;
    }
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p.Set(c.x, c.y);
    circle->m_radius = r;
    mShapes.push_back(std::move(circle));
}

void ShapeBuilder2D::AddPolygon(const std::vector<Vec2>& localPoints) {
    std::vector<Vec2> pts;
    for (Vec2 p : localPoints) pts.push_back(Map(p));
    if (!AllFinite(pts)) {
        Error("a point is not a finite number; no shape");
        return;
    }
    // Cleaning happens after mapping, so the weld distance is in metres whatever the object's
    // scale or the units per metre.
    pts = CleanPolygon(pts, kWeld);
    if (pts.size() >= 3 && SelfIntersects(pts)) {
        Error("the outline crosses itself; using its convex hull");
        pts = ConvexHull(pts);
    }
    // A hull made just above passes through this test too. The area is taken without its sign
    // because either winding is accepted.
    if (pts.size() < 3 || std::fabs(SignedArea(pts)) < kMinArea) {
        Error(Str(localPoints.size(), " points enclose no area; no shape"));
        return;
    }
    std::vector<std::vector<Vec2>> pieces;
    if (IsConvex(pts) && (int)pts.size() <= b2_maxPolygonVertices) {
        pieces.push_back(pts);
    } else if (!ConvexPieces(pts, b2_maxPolygonVertices, kMinArea, pieces)) {
        // Only rounding on a nearly degenerate outline gets here; the hull is a safe stand-in.
        Error("the outline could not be split into convex pieces; using its convex hull");
        ConvexPieces(ConvexHull(pts), b2_maxPolygonVertices, kMinArea, pieces);
    }
    for (const auto& piece : pieces) {
        // Box2D recomputes the hull; hand it one that is known to be sound.
        std::vector<Vec2> hull = ConvexHull(piece);
        // The area keeps its sign here, so a hull with negative area is dropped as well. A dropped
        // piece is skipped silently and the remaining pieces still become shapes.
        if (hull.size() < 3 || (int)hull.size() > b2_maxPolygonVertices || SignedArea(hull) < kMinArea)
            continue;
        std::vector<b2Vec2> v;
        for (Vec2 p : hull) v.emplace_back(p.x, p.y);
        auto poly = std::make_unique<b2PolygonShape>();
        // Set copies the vertices into the shape, so the local array may go out of scope.
        poly->Set(v.data(), (int32)v.size());
        mShapes.push_back(std::move(poly));
    }
}

void ShapeBuilder2D::AddEdges(const std::vector<Vec2>& localPoints, bool loop) {
    std::vector<Vec2> pts;
    for (Vec2 p : localPoints) {
        Vec2 m = Map(p);
        if (!IsFinite(m)) {
            Error("a point is not a finite number; no shape");
            return;
        }
        // The distance is measured from the last point kept, not the last one read, so many tiny
        // steps still add up: with a weld of 0.005, points at 0, 0.003 and 0.006 keep the first
        // and the third.
        if (pts.empty() || Vec2::Distance(m, pts.back()) >= kWeld) pts.push_back(m);
    }
    // An outline that repeats its first point at the end would otherwise close with a segment of
    // almost no length.
    if (loop && pts.size() > 2 && Vec2::Distance(pts.front(), pts.back()) < kWeld) pts.pop_back();
    if (pts.size() < 2) {
        Error(Str(localPoints.size(), " points make no segment; no shape"));
        return;
    }
    auto addSegment = [&](Vec2 a, Vec2 b) {
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided({a.x, a.y}, {b.x, b.y});
        mShapes.push_back(std::move(edge));
    };
    // Segments are added only once all points have passed, so a bad point late in the list leaves
    // no partial outline behind.
    for (size_t i = 0; i + 1 < pts.size(); ++i) addSegment(pts[i], pts[i + 1]);
    // Two points already share their one segment, and closing them would lay a second one over it.
    // Three points give two segments open and three as a loop.
    if (loop && pts.size() > 2) addSegment(pts.back(), pts.front());
}

}  // namespace engine
