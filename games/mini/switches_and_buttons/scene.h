// The switch panel's scene: a wooden board of lever switches, toggles and round push buttons.
#pragma once

#include "games/module.h"

namespace MiniSwitchesAndButtons {

inline constexpr int kControlLayer = 8;
inline constexpr int kHandLayer = 9;
inline constexpr float kHandRadius = 0.28f;
inline constexpr int kLeverCount = 3, kToggleCount = 4, kButtonCount = 6;

void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniSwitchesAndButtons
