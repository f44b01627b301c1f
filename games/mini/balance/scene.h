// The stone balance toy's scene: the riverside, the sinking sand base, the zones and the stone templates.
#pragma once

#include "games/module.h"

namespace MiniBalance {

// The stones' layer, the only thing a finger can pick up here.
inline constexpr int kStoneLayer = 8;
// The new-stone zone's top edge lies this far below the top of the screen: a stone carried
// down past it brings the next one, which appears at the top, well clear of it.
inline constexpr float kNewZoneBelowTop = 3.0f;
// The ground zone, far below the screen's bottom edge and below the sunk base.
inline constexpr float kGroundBelowBottom = 14.0f;
// The sand base: a tall pedestal whose top ends up a little above the screen's bottom edge.
inline constexpr float kBaseHalfHeight = 6.6f;
inline constexpr float kBaseTopHalfWidth = 2.1f;
inline constexpr float kBaseFootHalfWidth = 2.5f;

// Builds the toy under the instantiated root ("Game(Clone)") and registers the stone templates.
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniBalance
