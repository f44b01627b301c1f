// The bamboo wind chimes toy's scene: the veranda, the wooden top and the tubes on their strings.
#pragma once

#include "games/module.h"

namespace MiniBambooWindChimes {

// The layer of the tubes, the only things a finger can take hold of.
inline constexpr int kTubeLayer = 8;
inline constexpr int kTubeCount = 8;
inline constexpr float kTubeWidth = 0.7f;
// Tube i (0 the longest and lowest-sounding) is this long, world units.
constexpr float TubeLength(int tube) {
    return 7.4f - 0.45f * tube;
}
// Every tube hangs by a string this long from the underside of the top, tied through a hole this
// far below the tube's upper end.
inline constexpr float kStringLength = 0.7f;
inline constexpr float kHoleBelowTop = 0.25f;

// Builds the toy under the instantiated root ("Game(Clone)").
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniBambooWindChimes
