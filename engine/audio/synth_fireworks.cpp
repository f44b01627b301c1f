// The firework launch: thump, rising hiss, sometimes a whistle; the burst is "firework".
#include "engine/audio/synth_fireworks.h"

#include "engine/audio/synth_dsp.h"

namespace engine::synth::recipes {
using namespace dsp;

Samples FireworkLaunch(int variant) {
    Rng rng(Seed("firework_launch", variant));
    Samples s = Silence(1.6f);
    // The lift charge, far off: a dull thump with a low body.
    AddNoise(s, rng, {.amp = 0.7f, .attack = 0.002f, .decay = 0.07f, .lowPass = 280});
    AddTone(s, {.freq = rng.Range(70, 90),
                .amp = 0.45f,
                .attack = 0.003f,
                .decay = 0.09f,
                .glide = -0.3f,
                .glideTime = 0.06f});
    // The shell's hiss climbs as it goes up and away: bands of noise one after another, each a
    // little higher and fainter, overlapping so the rise is smooth.
    const float bands[] = {650, 950, 1350, 1850, 2400};
    const float step = rng.Range(0.14f, 0.18f);
    for (int i = 0; i < 5; ++i) {
        AddNoise(s, rng,
                 {.start = 0.04f + i * step,
                  .amp = 0.32f * (1 - 0.13f * i),
                  .attack = 0.09f,
                  .decay = 0.6f,
                  .hold = step * 1.4f,
                  .release = 0.18f,
                  .lowPass = 5000,
                  .band = bands[i] * rng.Range(0.95f, 1.05f),
                  .q = 1.6f});
    }
    // Every other shell carries a whistle: a soft pure note sliding up, never shrill.
    if (rng.Unit() < 0.5f) {
        static const Wave soft{1, 0.08f};
        AddTone(s, {.start = 0.08f,
                    .freq = rng.Range(820, 980),
                    .amp = 0.16f,
                    .attack = 0.18f,
                    .decay = 2.0f,
                    .hold = 0.75f,
                    .release = 0.2f,
                    .glide = 0.9f,
                    .glideTime = 0.55f,
                    .wave = &soft});
    }
    Reverb(s, 0.25f, 1.0f, false);
    FinishOneShot(s, 0.5f);
    return s;
}

}  // namespace engine::synth::recipes
