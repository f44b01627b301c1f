// Recipes of the pool table: the ball hitting a rubber cushion and the ball dropping into a pocket.
#pragma once

#include "engine/audio/synth.h"

namespace engine::synth::recipes {

Samples PoolCushion(int variant);  // a ball into a rubber cushion: a dull, rounded thock
Samples PoolDrop(int variant);     // a ball into a pocket: a soft knock and a smaller settling bump

}  // namespace engine::synth::recipes
