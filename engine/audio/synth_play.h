// Recipes of the board and rubber toys: pencil marks, match jingles, a bouncy ball and its stretch.
#pragma once

#include "engine/audio/synth.h"

namespace engine::synth::recipes {

Samples PencilTap(int variant);      // a pencil or chalk mark set down on paper
Samples DrawJingle(int variant);     // a drawn match: a shrug of two even notes and a soft third
Samples LoseJingle(int variant);     // the opponent's line: a gentle falling triad
Samples Boing(int variant);          // a rubber ball against a wall
Samples RubberStretch(int variant);  // a loop of creaking, stretching rubber

}  // namespace engine::synth::recipes
