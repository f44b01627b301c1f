// Recipes of the kitchen garden: peas popping out of their pods.
#pragma once

#include "engine/audio/synth.h"

namespace engine::synth::recipes {

// A pea pushed out of an open pod: the crisp snap of the pod's seam and a small round "pok".
Samples PeaPop(int variant);

}  // namespace engine::synth::recipes
