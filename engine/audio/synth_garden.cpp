// The pea pop: a fibrous snap, a small hollow pok, and the pea's light knock as it leaves.
#include "engine/audio/synth_garden.h"

#include "engine/audio/synth_dsp.h"

namespace engine::synth::recipes {
using namespace dsp;

Samples PeaPop(int variant) {
    Rng rng(Seed("pea_pop", variant));
    Samples s = Silence(0.22f);
    // The seam of the pod giving: a short, bright but not sharp crackle.
    AddNoise(s, rng,
             {.amp = 0.45f, .attack = 0.0004f, .decay = rng.Range(0.0025f, 0.004f), .band = 2600, .q = 1.2f});
    // The pea: a small membrane pok, higher than a pop-it bubble, falling as it snaps free.
    const float start = rng.Range(0.003f, 0.007f);
    const float f = rng.Range(780, 980);
    AddTone(s, {.start = start,
                .freq = f,
                .amp = 1,
                .attack = 0.0008f,
                .decay = rng.Range(0.018f, 0.026f),
                .glide = -0.3f,
                .glideTime = 0.012f});
    AddTone(s, {.start = start,
                .freq = f * 2.4f,
                .amp = 0.18f,
                .attack = 0.0008f,
                .decay = 0.007f,
                .glide = -0.25f});
    // A soft woody body under it, so it is round rather than clicky.
    AddTone(s, {.start = start,
                .freq = rng.Range(240, 300),
                .amp = 0.35f,
                .attack = 0.0015f,
                .decay = 0.02f,
                .glide = -0.2f});
    FinishOneShot(s, 0.7f);
    return s;
}

}  // namespace engine::synth::recipes
