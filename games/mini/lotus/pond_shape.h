// The pond's outline: a rounded, gently wobbling shore, and the rings and fans drawn from it.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"

namespace MiniLotus {

// `count` points of the shore, counter-clockwise, around the origin within `half`.
std::vector<engine::Vec2> PondOutline(engine::Vec2 half, int count);
// The same outline pushed out (or, negative, in) by `by` world units along each point's direction
// from the middle.
std::vector<engine::Vec2> Offset(const std::vector<engine::Vec2>& outline, float by);

// Squares of `cell` world units covering `outline` (each one whose middle lies within `reach` of
// it, so the edge is hidden under the shore), texture coordinates one tile per `tile` units and
// shaded by `light`: 1 at `bright`, `dim` at the far side. Small squares rather than a fan from
// the middle, because a renderer without a GPU walks the whole bounding box of every triangle.
engine::Mesh GridMesh(const std::vector<engine::Vec2>& outline, float cell, float reach, float tile,
                      engine::Vec2 bright, float dim);
// A band between two outlines of as many points, coloured `inner` along the first and `outer`
// along the second: all the way round, or only the `count` pieces from point `first` on.
engine::Mesh RingMesh(const std::vector<engine::Vec2>& innerOutline,
                      const std::vector<engine::Vec2>& outerOutline, engine::Color inner, engine::Color outer,
                      int first = 0, int count = -1);

}  // namespace MiniLotus
