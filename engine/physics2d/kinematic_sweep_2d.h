// Internal: what a kinematic body passed through during one step, not only where it ended.
#pragma once

#include <box2d/box2d.h>

namespace engine {

// The bounds of fixture `f` all along its body's way from pose `from` to pose `to`.
b2AABB SweptBounds(const b2Fixture* f, const b2Transform& from, const b2Transform& to);

// Whether fixture `f`, carried straight from `from` to `to` during a step, ran into fixture `g`
// (at rest where its body is now) somewhere after leaving `from`: a fast finger crossing a small
// trigger between two steps. A pair that already overlapped at `from` is not "run into".
bool CrossedDuringStep(const b2Fixture* f, const b2Transform& from, const b2Transform& to,
                       const b2Fixture* g);

}  // namespace engine
