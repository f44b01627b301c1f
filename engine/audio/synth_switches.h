// Recipes for a panel of controls: a spring-loaded lever, a toggle's snap, a push button's tock.
#pragma once

#include "engine/audio/synth.h"

namespace engine::synth::recipes {

// "switch_lever": a lever switch thrown over against its spring, a chunky metal clack.
Samples SwitchLever(int variant);
// "switch_toggle": a small bat toggle snapping over, bright and crisp.
Samples SwitchToggle(int variant);
// "button_click": a round plastic push button coming back up, a hollow tock.
Samples ButtonClick(int variant);

}  // namespace engine::synth::recipes
