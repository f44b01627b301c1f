// Recipes of the night sky: a firework shell's launch.
#pragma once

#include "engine/audio/synth.h"

namespace engine::synth::recipes {

// A shell leaving its tube: a soft thump, then a hiss rising away, whistling in some takes.
Samples FireworkLaunch(int variant);

}  // namespace engine::synth::recipes
