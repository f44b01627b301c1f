// Polygon cleaning, hull and convex decomposition: Box2D only takes convex pieces of up to 8 points.
#include "engine/physics2d/polygon_pieces_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cleans outlines and cuts them into convex pieces small enough for a physics shape. The cutting
// takes triangles off a simple outline one at a time, then glues neighbours back together while
// the result stays convex and within the vertex limit. Nearly every test rests on the sign of a
// cross product, which is why the outline is first made counter-clockwise. The functions share no
// state, and cleaning is a separate call that the cutting does not make itself.
float Cross(Vec2 u, Vec2 v) {
    return u.x * v.y - u.y * v.x;
}

// Turn at b going a -> b -> c: positive to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

// Collinear within rounding: the turn is tiny compared with the edges.
bool Straight(Vec2 a, Vec2 b, Vec2 c) {
    // The tolerance grows with both edge lengths, so it limits the angle rather than a distance. A
    // repeated point gives 0 <= 0 and counts as straight.
    return std::fabs(Turn(a, b, c)) <= 1e-6f * (b - a).Length() * (c - b).Length();
}

bool OnSegment(Vec2 p, Vec2 a, Vec2 b) {
    // Only a bounding box test, so it is valid just for points already known to lie on the line
    // through a and b.
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // o1 and o2 tell on which side of line ab the points c and d lie, o3 and o4 the same for a and
    // b against cd. Opposite signs in both pairs mean a true crossing; a zero leaves the case of
    // an end resting on the other segment.
    float o1 = Cross(b - a, c - a), o2 = Cross(b - a, d - a);
    float o3 = Cross(d - c, a - c), o4 = Cross(d - c, b - c);
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
    return (o1 == 0 && OnSegment(c, a, b)) || (o2 == 0 && OnSegment(d, a, b)) ||
           (o3 == 0 && OnSegment(a, c, d)) || (o4 == 0 && OnSegment(b, c, d));
}

// Inside or on the border of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

bool ConvexWithin(const std::vector<Vec2>& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
        // Expects counter-clockwise order, where a right turn is a dent. Straight corners pass,
        // since merging can leave some.
        if (Turn(a, b, c) < 0 && !Straight(a, b, c)) return false;
    }
    return true;
}

// Joins two counter-clockwise pieces along a shared edge, if they have one.
bool MergeAlongSharedEdge(const std::vector<Vec2>& p, const std::vector<Vec2>& q, std::vector<Vec2>& merged) {
    size_t np = p.size(), nq = q.size();
    for (size_t k = 0; k < np; ++k) {
        Vec2 a = p[k], b = p[(k + 1) % np];
        for (size_t m = 0; m < nq; ++m) {
            // Two counter-clockwise neighbours run along their common edge in opposite directions.
            // Exact comparison works because the pieces hold copies of the same points.
            if (!(q[m] == b && q[(m + 1) % nq] == a)) continue;
            merged.clear();
            for (size_t i = 0; i < np; ++i) merged.push_back(p[(k + 1 + i) % np]);  // b ... a
            // The shared corners are already in, so np + nq - 2 points result: A B C and B A D
            // give B C A, then D.
            for (size_t i = 2; i < nq; ++i) merged.push_back(q[(m + i) % nq]);      // after a, before b
            return true;
        }
    }
    return false;
}

}  // namespace

float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    size_t n = polygon.size();
    // Positive for counter-clockwise outlines: the unit square from the origin sums to 0 + 1 + 1 +
    // 0 = 2, halved to 1.
    for (size_t i = 0; i < n; ++i) area += Cross(polygon[i], polygon[(i + 1) % n]);
    return area * 0.5f;
}

std::vector<Vec2> CleanPolygon(const std::vector<Vec2>& polygon, float weld) {
    std::vector<Vec2> pts = polygon;
    bool changed = true;
    // Every change removes a point, so the loop ends. The result can have fewer than 3 points,
    // which callers must expect.
    while (changed) {
        changed = false;
        std::vector<Vec2> welded;
        for (Vec2 p : pts)
            if (welded.empty() || Vec2::Distance(p, welded.back()) >= weld) welded.push_back(p);
        while (welded.size() > 1 && Vec2::Distance(welded.front(), welded.back()) < weld) welded.pop_back();
        changed = welded.size() != pts.size();
        pts = std::move(welded);
        // A point within half a weld of the line through its neighbours adds nothing but a
        // degenerate corner (spikes that fold back count too).
        for (size_t i = 0; pts.size() >= 3 && i < pts.size(); ++i) {
            size_t n = pts.size();
            Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            float base = (c - a).Length();
            // Cross product over base length is b's distance from the line ac. With weld 0.01, a
            // (0,0), b (1,0.004) and c (2,0) it is 0.008 / 2 = 0.004, under 0.005, so b goes. When
            // a and c coincide there is no line to measure from.
            float offLine = base > 0 ? std::fabs(Cross(c - a, b - a)) / base : Vec2::Distance(a, b);
            if (offLine < weld * 0.5f || Straight(a, b, c)) {
                pts.erase(pts.begin() + (long)i);
                changed = true;
                // Starts over because the neighbours of the erased point now adjoin and may
                // themselves be close enough to weld.
                break;
            }
        }
    }
    return pts;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Sorting has put equal points side by side, which unique needs.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {  // lower hull
        while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = points[i];
    }
    // Starting at t = k + 1 keeps this pass from popping points of the finished lower hull.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {  // upper hull
        while (k >= t && Cross(hull[k - 1] - hull[k - 2], points[i - 1] - hull[k - 2]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The upper pass ends on the starting point again, so that repeat is cut off. Points all on
    // one line leave just the two ends.
    hull.resize(k - 1);
    return hull;
}

bool IsConvex(const std::vector<Vec2>& polygon) {
    size_t n = polygon.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = Turn(polygon[(i + n - 1) % n], polygon[i], polygon[(i + 1) % n]);
        int s = t > 0 ? 1 : (t < 0 ? -1 : 0);
        // Straight corners do not vote. The first real turn sets the sign, so either winding is
        // accepted, and an outline without any turn is not convex.
        if (s == 0) continue;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    // Same-signed turns also describe a star that winds twice round.
    return sign != 0 && !SelfIntersects(polygon);
}

bool SelfIntersects(const std::vector<Vec2>& polygon) {
    size_t n = polygon.size();
    if (n < 4) return false;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        // Starts two edges on, because adjacent edges share a point and would always count as
        // touching. In a square only the two pairs of opposite sides are tested.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // those two share the first point
            if (SegmentsTouch(a, b, polygon[j], polygon[(j + 1) % n])) return true;
        }
    }
    return false;
}

bool ConvexPieces(const std::vector<Vec2>& polygon, int maxVertices, float minArea,
                  std::vector<std::vector<Vec2>>& out) {
    // Cleared first, so `out` is empty whenever the function returns false.
    out.clear();
    if (polygon.size() < 3 || SelfIntersects(polygon)) return false;
    std::vector<Vec2> poly = polygon;
    if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());

    // Ear clipping.
    std::vector<std::vector<Vec2>> pieces;
    std::vector<Vec2> v = poly;
    while (v.size() > 3) {
        size_t n = v.size();
        // The value n means "none found yet" for both indices.
        size_t ear = n, fallback = n;
        for (size_t i = 0; i < n && ear == n; ++i) {
            Vec2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            if (Turn(a, b, c) <= 0) continue;
            if (fallback == n) fallback = i;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                Vec2 p = v[j];
                // Compared by value, so another vertex at the same place as a corner does not
                // block the ear.
                if (p == a || p == b || p == c) continue;
                if (InTriangle(p, a, b, c)) empty = false;
            }
            if (empty) ear = i;
        }
        if (ear == n) ear = fallback;  // only rounding can leave a simple polygon without an ear
        if (ear == n) return false;
        size_t k = v.size();
        pieces.push_back({v[(ear + k - 1) % k], v[ear], v[(ear + 1) % k]});
        v.erase(v.begin() + (long)ear);
    }
    pieces.push_back(v);
    // Slivers go before merging, so they are lost from the shape rather than absorbed by a
    // neighbour.
    std::erase_if(pieces, [&](const std::vector<Vec2>& t) { return SignedArea(t) < minArea; });

    // Merge neighbours while the union stays convex and small enough for one shape.
    bool merged = true;
    std::vector<Vec2> candidate;
    // Each merge removes one piece, so this ends, and the search restarts because the indices have
    // shifted. Merging is greedy and need not find the fewest pieces.
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                if (!MergeAlongSharedEdge(pieces[i], pieces[j], candidate)) continue;
                // With a limit of 8, pieces of 7 and 4 points would give 9 and stay apart.
                if ((int)candidate.size() > maxVertices || !ConvexWithin(candidate)) continue;
                pieces[i] = candidate;
                pieces.erase(pieces.begin() + (long)j);
                merged = true;
            }
    }
    out = std::move(pieces);
    return !out.empty();
}

}  // namespace engine
