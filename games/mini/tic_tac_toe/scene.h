// The tic-tac-toe toy's scene: a paper board on a wooden frame, nine cells, the hand, the line bar.
#pragma once

#include "games/module.h"

namespace MiniTicTacToe {

// World units between cell centres; the board is centred on the origin, cell 0 at the top left.
inline constexpr float kCellSize = 2.2f;
inline constexpr int kCellLayer = 9;
inline constexpr int kHandLayer = 10;

// Builds the toy under the instantiated root ("Game(Clone)").
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniTicTacToe
