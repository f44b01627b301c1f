// The pool table toy's scene: the table, its cushions and pockets, the balls and the camera.
#pragma once

#include "games/module.h"

namespace MiniPool {

// Layers: every ball (a touch may only pick up something here), the cushions, the pockets.
inline constexpr int kBallLayer = 8;
inline constexpr int kCushionLayer = 9;
inline constexpr int kHoleLayer = 10;

inline constexpr float kBallRadius = 0.25f;
// The playing surface between the cushions' noses, half width and half length (world units).
inline constexpr float kTableHalfWidth = 2.5f;
inline constexpr float kTableHalfLength = 4.75f;
// Rubber from the nose back to the wooden rail, and the rail itself.
inline constexpr float kCushionDepth = 0.2f;
inline constexpr float kRailWidth = 0.42f;

// Builds the toy under the instantiated root ("Game(Clone)") and registers the red ball template.
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniPool
