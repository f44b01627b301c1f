// The pop-it toy's scene: camera, the hand marker, the root's pop sounds and the board template.
#pragma once

#include "engine/core/math.h"
#include "games/module.h"

namespace MiniPopIt {

// Layers: the bubbles, and the hand that presses them (bubbles never set each other off).
inline constexpr int kBubbleLayer = 8;
inline constexpr int kHandLayer = 9;
// Where the hand waits while no finger is down: far right of every board's path.
inline constexpr engine::Vec2 kHandPark{20, 0};
inline constexpr float kHandRadius = 0.15f;
// Bubbles sit on a square grid of this pitch; the board is this much wider than its grid.
inline constexpr float kPitch = 1;
inline constexpr float kBubbleRadius = 0.42f;
inline constexpr float kBoardMargin = 0.4f;
// The board has 7 rainbow rows of 4 bubbles on a tall screen; on a wide one it lies on its side,
// 7 rainbow columns of 4.
inline constexpr int kBands = 7;
inline constexpr int kPerBand = 4;
// The synth recipe of the pops and how many takes of it are drawn from.
inline constexpr const char* kPopRecipe = "pop";
inline constexpr int kPopTakes = 6;

// The world position of bubble `i` (0 to 27) of a board at the middle, for the current build.
engine::Vec2 BubblePosition(int i);

// Builds the toy under the instantiated root ("Game(Clone)") and registers the board template.
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniPopIt
