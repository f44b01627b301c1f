// Plane polygon helpers for colliders: cleaning, convex hull and splitting into convex pieces.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Positive for counter-clockwise polygons.
float SignedArea(const std::vector<Vec2>& polygon);

// Drops points closer than `weld` to the previous kept one (and a closing duplicate of the
// first), then points that lie on the line between their neighbours.
std::vector<Vec2> CleanPolygon(const std::vector<Vec2>& polygon, float weld);

// Counter-clockwise hull without collinear points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

bool IsConvex(const std::vector<Vec2>& polygon);
// True when two non-adjacent edges cross or touch.
bool SelfIntersects(const std::vector<Vec2>& polygon);

// Splits a simple polygon (either winding) into counter-clockwise convex pieces of at most
// `maxVertices` vertices: ear clipping, then neighbouring pieces merged while they stay convex.
// Slivers with an area below `minArea` are dropped. Returns false for a self-intersecting polygon.
bool ConvexPieces(const std::vector<Vec2>& polygon, int maxVertices, float minArea,
                  std::vector<std::vector<Vec2>>& out);

}  // namespace engine
