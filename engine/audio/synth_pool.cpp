// The pool table's own sounds: cushion and pocket.
#include "engine/audio/synth_pool.h"

#include "engine/audio/synth_dsp.h"

namespace engine::synth::recipes {
using namespace dsp;

Samples PoolCushion(int variant) {
    // Rubber gives way and the wooden rail behind it answers: a rounded, low-mid thump with a
    // faint knock of wood, no ring at all. Pitched high enough for phone speakers to carry it,
    // and duller than the balls' clack so the two never blur together.
    Rng rng(Seed("pool_cushion", variant));
    Samples s = Silence(0.3f);
    const float f = rng.Range(190, 240);
    AddTone(s, {.freq = f,
                .amp = 1,
                .attack = 0.0015f,
                .decay = rng.Range(0.028f, 0.04f),
                .glide = -0.18f,
                .glideTime = 0.03f});
    AddTone(s, {.freq = f * 2.4f, .amp = 0.3f, .attack = 0.0012f, .decay = 0.014f});
    AddTone(s, {.freq = rng.Range(620, 760), .amp = 0.18f, .attack = 0.0008f, .decay = 0.009f});
    AddNoise(s, rng, {.amp = 0.4f, .attack = 0.0008f, .decay = 0.01f, .lowPass = 1100});
    FinishOneShot(s, 0.7f);
    return s;
}

Samples PoolDrop(int variant) {
    // The ball drops into the pocket's leather: a hollow knock, then one or two smaller bumps as
    // it settles. All over in a third of a second, because a red ball's player goes with the
    // ball once it has faded.
    Rng rng(Seed("pool_drop", variant));
    Samples s = Silence(0.34f);
    const float f = rng.Range(250, 310);
    auto knock = [&](float start, float amp) {
        AddTone(s, {.start = start,
                    .freq = f * rng.Range(0.97f, 1.05f),
                    .amp = amp,
                    .attack = 0.0012f,
                    .decay = 0.028f,
                    .glide = -0.12f,
                    .glideTime = 0.02f});
        AddTone(s, {.start = start, .freq = f * 2.7f, .amp = amp * 0.25f, .attack = 0.001f, .decay = 0.01f});
        AddNoise(
            s, rng,
            {.start = start, .amp = amp * 0.4f, .attack = 0.0006f, .decay = 0.008f, .band = 900, .q = 0.8f});
    };
    knock(0, 1);
    // The pocket's body under the knock, kept short.
    AddTone(s, {.freq = f * 0.5f, .amp = 0.35f, .attack = 0.002f, .decay = 0.04f});
    const float second = rng.Range(0.075f, 0.11f);
    knock(second, rng.Range(0.35f, 0.5f));
    if (rng.Unit() < 0.6f) knock(second + rng.Range(0.05f, 0.07f), rng.Range(0.12f, 0.2f));
    FinishOneShot(s, 0.75f);
    return s;
}

}  // namespace engine::synth::recipes
