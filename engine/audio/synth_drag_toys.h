// Recipes of the drag toys: a ping-pong ball, river stones, a pond, a pile of letters.
#pragma once

#include "engine/audio/synth.h"

namespace engine::synth::recipes {

// A celluloid ball bouncing on a table or a paper cup: a hollow, very short "pok".
Samples BallBounce(int variant);
// Two smooth river stones knocking together: a dense, dry click with a little body.
Samples StoneClack(int variant);
// A fingertip dipped into a pond: a round, rising "bloop" and a breath of splash.
Samples WaterPlop(int variant);
// A letter slid over the others: a soft swell of paper noise with a few crinkles.
Samples PaperShuffle(int variant);
// Something dear found: three rising glassy bells and a sparkle on top.
Samples FoundChime(int variant);

}  // namespace engine::synth::recipes
