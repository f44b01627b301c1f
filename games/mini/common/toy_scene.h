// What every flat toy's scene starts with: its physics world, a camera that fits its area to the
// screen below the shell's top band, and walls around a tray.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class Camera;
class EdgeCollider2D;
class GameObject;
}  // namespace engine

namespace MiniCommon {

// Places the camera (orthographic, looking at z = 0 from z = -10) so that `area` (world units,
// the tray and a margin) is as large as it can be on the current screen while staying whole and
// clear of the shell's top band, centred in what is left.
void FitTrayCamera(engine::Camera* camera, engine::Rect area);

// The start of a toy's tree: a 2D physics world on `root` with `gravity` (zero for toys seen from
// above), and a child "Camera" clearing to `background` and fitted to `area`.
engine::Camera* BuildToyStage(engine::GameObject* root, engine::Vec2 gravity, engine::Color background,
                              engine::Rect area);

// A closed wall along the rectangle of half size `halfSize` around the parent's origin: a child
// `name` with a looped edge collider.
engine::EdgeCollider2D* AddWalls(engine::GameObject* parent, engine::Vec2 halfSize, float bounciness,
                                 float friction, const std::string& name = "Walls");

}  // namespace MiniCommon
