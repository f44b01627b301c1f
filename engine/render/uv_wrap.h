// Repeating textures on meshes: triangles cut along whole-number uv lines, each piece in one tile.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// One corner of a drawn triangle: where it lands (any 2D space), its texture coordinate and its
// colour. Everything between corners is interpolated linearly.
struct UvVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Renderers clamp texture coordinates to 0..1, so a texture scrolled by an offset (drifting
// water) would smear its edge over the part that runs past 1. This cuts every triangle of
// `triangles` (three indices into `vertices` each) along the lines u = k and v = k and moves each
// piece's coordinates by whole numbers into 0..1: drawn with clamping, the texture repeats.
// Appends the pieces to `outVertices` / `outTriangles` (indices into outVertices). Triangles
// already inside one tile pass whole; indices out of range are skipped.
void WrapUvTriangles(const std::vector<UvVertex>& vertices, const std::vector<int>& triangles,
                     std::vector<UvVertex>& outVertices, std::vector<int>& outTriangles);

}  // namespace engine
