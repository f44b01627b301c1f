// The action game's scene: an endless meadow, the hero with its tai-chi skill area, pigs, tips.
#pragma once

#include "games/module.h"

namespace VorlenMowing {

inline constexpr int kHeroLayer = 8;
inline constexpr int kPigLayer = 9;

// Builds the game under the instantiated root ("Game(Clone)").
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace VorlenMowing
