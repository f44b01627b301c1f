// The bubble wrap toy's scene: camera, the sheet and its bubbles' looks, the finger, the counter.
#pragma once

#include "engine/core/math.h"
#include "games/module.h"

namespace MiniBubbleWrap {

// Layers: the bubbles, and the finger object that pops them.
inline constexpr int kBubbleLayer = 8;
inline constexpr int kFingerLayer = 9;
// A bubble's picture and its trigger (a little inside the picture, so the seams between bubbles
// are not live), and the finger object.
inline constexpr float kBubbleRadius = 0.58f;
inline constexpr float kBubbleTrigger = 0.5f;
inline constexpr float kFingerRadius = 0.15f;
// Where the finger object waits while no finger is down: off the sheet.
inline constexpr engine::Vec2 kFingerPark{20, 0};
// The synth recipe of the pops, and how many takes and looks are drawn from.
inline constexpr const char* kPopRecipe = "bubble_pop";
inline constexpr int kPopTakes = 6;
inline constexpr int kIdleLooks = 3;
inline constexpr int kPoppedLooks = 3;

// Builds the toy under the instantiated root ("Game(Clone)") and registers the bubble template.
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniBubbleWrap
