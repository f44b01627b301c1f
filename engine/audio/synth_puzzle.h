// Sounds of the sliding-block puzzle: a wooden block settling into its cell, the bee flying off.
#pragma once

#include "engine/audio/synth.h"

namespace engine::synth::recipes {

// A block slid over the board and tapped into place: a short brush of wood on wood, then a soft
// low knock.
Samples WoodSlide(int variant);
// The bee flies off: a wing buzz that swells and falls away in pitch, over a whoosh of air.
Samples BeeEscape(int variant);

}  // namespace engine::synth::recipes
