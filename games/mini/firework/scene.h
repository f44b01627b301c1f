// The firework toy's scene: the night sky, the fireworks and the panel of switches below it.
#pragma once

#include "games/module.h"

namespace MiniFirework {

inline constexpr int kFireworkCount = 6;

// Builds the toy under the instantiated root ("Game(Clone)").
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniFirework
