// The psychedelic swing's scene: a linked swing on a stand, a swaying pointer, a spinning ring.
#pragma once

#include "engine/core/math.h"
#include "games/module.h"

namespace PsychedelicSwing {

inline constexpr int kLinkLayer = 8;
inline constexpr int kMarkLayer = 9;
// The swing hangs from here.
inline constexpr engine::Vec2 kPivot{0, 2.6f};
// The marks stand this far left ("F1") and right ("F2") of the pivot, across the bottom of the swing.
inline constexpr float kMarkOffset = 0.45f;

void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace PsychedelicSwing
