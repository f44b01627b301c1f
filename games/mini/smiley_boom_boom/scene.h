// The smiley toy's scene: the ball at home in a padded play box, walls at its edges, the hand.
#pragma once

#include "games/module.h"

namespace SmileyBoomBoom {

// The camera's half-height; the play box fills the screen below the shell's top band.
inline constexpr float kViewHalfHeight = 7;

// Builds the toy under the instantiated root ("Game(Clone)").
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace SmileyBoomBoom
