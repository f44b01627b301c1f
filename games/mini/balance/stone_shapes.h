// The outlines of the balance toy's river stones: one formula for the art and the colliders.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace MiniBalance {

// A rounded stone: a superellipse of half size (a, b) and squareness n (2 is an ellipse, more is
// boxier), made egg-shaped by `egg` (negative: wider at the bottom). The art in art/stone_<name>.svg
// was drawn from the same outline, so picture and collider agree.
struct StoneShape {
    const char* name;
    float a, b, n, egg;
};

const std::vector<StoneShape>& StoneShapes();

// `count` points of the outline, counter-clockwise from the right.
std::vector<engine::Vec2> StoneOutline(const StoneShape& shape, int count);

}  // namespace MiniBalance
