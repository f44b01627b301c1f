// The peas toy's scene: the platter, the pod and flying-pea templates, the finger, the counter.
#pragma once

#include "engine/core/math.h"
#include "games/module.h"

namespace MiniPea {

// Layers: the peas, and the finger object that pushes them (peas never push each other).
inline constexpr int kPeaLayer = 8;
inline constexpr int kFingerLayer = 9;
inline constexpr float kFingerRadius = 0.15f;
// Peas lie along the pod from its stem (the pod's origin) outward: the first this far out, the
// next ones a pitch apart; their trigger is a little inside their picture.
inline constexpr float kFirstPea = 1.15f;
inline constexpr float kPeaPitch = 0.95f;
inline constexpr float kPeaRadius = 0.45f;
inline constexpr float kPeaTrigger = 0.4f;
// The synth recipe of the pop, and how many takes the flying peas draw from.
inline constexpr const char* kPopRecipe = "pea_pop";
inline constexpr int kPopTakes = 6;

// The local position of pea `i` (0 to 5) in its pod.
engine::Vec2 PeaPosition(int i);

// Builds the toy under the instantiated root ("Game(Clone)") and registers its templates.
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniPea
