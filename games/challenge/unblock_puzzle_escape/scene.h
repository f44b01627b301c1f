// The sliding-block puzzle's scene: the wooden board in the garden, its pieces, the menu and controls.
#pragma once

#include "games/module.h"

namespace ChallengeUnblockPuzzleEscape {

// Builds the game's tree under the instantiated root ("Game(Clone)"), registering the five block
// templates.
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace ChallengeUnblockPuzzleEscape
