// The steel balls toy's scene: camera, world, tray and walls, and the steel ball template.
#pragma once

#include "games/module.h"

namespace MiniSteelBall {

// The layer of the balls, the only thing a finger can pick up in this toy.
inline constexpr int kBallLayer = 8;
inline constexpr float kBallRadius = 0.54f;
// Inside of the tray's rim, half width and half height, world units.
inline constexpr float kTrayHalfWidth = 3.9f;
inline constexpr float kTrayHalfHeight = 5.4f;

// Builds the toy under the instantiated root ("Game(Clone)") and registers the ball template.
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniSteelBall
