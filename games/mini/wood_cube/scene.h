// The wood cube toy's scene: camera, world, the board and its walls, the block and its shadows.
#pragma once

#include "games/module.h"

namespace MiniWoodcube {

// The layer of the block, the only thing a finger can pick up in this toy.
inline constexpr int kBlockLayer = 8;
inline constexpr float kBlockSize = 2.2f;
// Inside of the board's frame, half width and half height, world units.
inline constexpr float kBoardHalfWidth = 3.9f;
inline constexpr float kBoardHalfHeight = 5.4f;

// Builds the toy under the instantiated root ("Game(Clone)").
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniWoodcube
