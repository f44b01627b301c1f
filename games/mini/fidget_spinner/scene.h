// The fidget spinner toy's scene: the desk mat, the spinner on its pivot and the loose marbles.
#pragma once

#include "games/module.h"

namespace MiniFidgetSpinner {

// The layer of everything a finger can touch: the spinner's arms and the marbles.
inline constexpr int kTouchLayer = 8;
// The spinner's shape, world units: three round arm ends of kTipRadius whose centres (the weight
// bearings) sit kArmReach from the pivot, joined by curves that come within kWaistRadius of it.
inline constexpr float kArmReach = 2.15f;
inline constexpr float kTipRadius = 0.9f;
inline constexpr float kWaistRadius = 1.34f;
inline constexpr float kMarbleRadius = 0.42f;
// The glass marbles' clink, in several takes so a run of hits does not repeat one sample.
inline constexpr const char* kClinkRecipe = "clink";
inline constexpr int kClinkVariants = 6;

// Builds the toy under the instantiated root ("Game(Clone)").
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniFidgetSpinner
