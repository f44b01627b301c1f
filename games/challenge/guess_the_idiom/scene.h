// The idiom game's scene: its canvas with the main menu and the play screen.
#pragma once

#include "games/module.h"

namespace GuessTheIdiom {

// Builds the game's tree under the instantiated root ("Game(Clone)"), registering the provider of
// its pictures and its character button template.
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace GuessTheIdiom
