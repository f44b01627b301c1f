// Recipes for things hitting things: pops, bubble wrap, metal, wood, switches, balls, fireworks.
#include <iterator>

#include "engine/audio/synth_instruments.h"
#include "engine/audio/synth_recipes.h"

namespace engine::synth::recipes {
using namespace dsp;

Samples Pop(int variant, float size) {
    // A silicone bubble snapping through: a short falling "pok" from the membrane and a puff of
    // air. `size` scales the pitch down and the ring out.
    Rng rng(Seed(size == 1 ? "pop" : (size < 1 ? "pop_small" : "pop_big"), variant));
    Samples s = Silence(0.25f * std::max(size, 1.0f));
    float f = rng.Range(560, 720) / size;
    float ring = 0.032f * size * rng.Range(0.85f, 1.15f);
    AddTone(s, {.freq = f, .amp = 1, .attack = 0.0007f, .decay = ring, .glide = -0.35f, .glideTime = 0.015f});
    AddTone(s, {.freq = f * 2.3f, .amp = 0.22f, .attack = 0.0007f, .decay = ring * 0.35f, .glide = -0.3f});
    AddNoise(s, rng,
             {.amp = 0.55f, .attack = 0.0003f, .decay = 0.005f, .band = 1900 / std::sqrt(size), .q = 0.9f});
    FinishOneShot(s, 0.75f);
    return s;
}

Samples BubblePop(int variant) {
    // Bubble wrap: a dry snap of bursting air, often with a smaller second crack right after.
    Rng rng(Seed("bubble_pop", variant));
    Samples s = Silence(0.15f);
    AddNoise(
        s, rng,
        {.amp = 1, .attack = 0.0002f, .decay = rng.Range(0.005f, 0.009f), .highPass = 900, .lowPass = 9000});
    if (rng.Unit() < 0.7f)
        AddNoise(s, rng,
                 {.start = rng.Range(0.004f, 0.012f),
                  .amp = rng.Range(0.25f, 0.5f),
                  .attack = 0.0002f,
                  .decay = 0.003f,
                  .highPass = 1500,
                  .lowPass = 10000});
    // The film's own thump gives the snap some body.
    AddTone(s,
            {.freq = rng.Range(160, 220), .amp = 0.35f, .attack = 0.0005f, .decay = 0.018f, .glide = -0.3f});
    FinishOneShot(s, 0.8f);
    return s;
}

Samples Clink(int variant) {
    // Two steel balls meeting: high, inharmonic ringing modes with a hard click.
    Rng rng(Seed("clink", variant));
    Samples s = Silence(1.7f);
    float f = rng.Range(2500, 3100);
    const Mode modes[] = {{1, 1, 0.22f}, {1.47f, 0.45f, 0.14f}, {2.31f, 0.3f, 0.09f}, {3.12f, 0.15f, 0.05f}};
    Strike st;
    st.freq = f;
    st.attack = 0.0004f;
    st.tickAmp = 0.3f;
    st.tickBand = 7000;
    st.tickDecay = 0.0015f;
    st.shimmerCents = 6;
    AddStrike(s, rng, st, modes, (int)std::size(modes));
    FinishOneShot(s, 0.6f);
    return s;
}

Samples Knock(int variant) {
    // A wooden block on a table: low, quickly damped modes and a dull thump.
    Rng rng(Seed("knock", variant));
    Samples s = Silence(0.5f);
    float f = rng.Range(360, 460);
    const Mode modes[] = {{1, 1, 0.05f}, {2.45f, 0.45f, 0.028f}, {3.9f, 0.2f, 0.016f}};
    Strike st;
    st.freq = f;
    st.attack = 0.0008f;
    st.tickAmp = 0.45f;
    st.tickBand = 1300;
    st.tickDecay = 0.008f;
    AddStrike(s, rng, st, modes, (int)std::size(modes));
    AddTone(s, {.freq = 115, .amp = 0.4f, .attack = 0.001f, .decay = 0.03f, .glide = -0.2f});
    FinishOneShot(s, 0.7f);
    return s;
}

Samples Click(int variant) {
    // A toggle switch: the snap of the lever, and the smaller settle of the spring.
    Rng rng(Seed("click", variant));
    Samples s = Silence(0.12f);
    float f = rng.Range(2000, 2400);
    AddTone(s, {.freq = f, .amp = 0.7f, .attack = 0.0003f, .decay = 0.005f});
    AddNoise(s, rng, {.amp = 1, .attack = 0.0002f, .decay = 0.003f, .band = 3600, .q = 1.4f});
    float second = rng.Range(0.025f, 0.04f);
    AddTone(s, {.start = second, .freq = f * 1.3f, .amp = 0.25f, .attack = 0.0003f, .decay = 0.004f});
    AddNoise(s, rng,
             {.start = second, .amp = 0.35f, .attack = 0.0002f, .decay = 0.002f, .band = 4500, .q = 1.4f});
    FinishOneShot(s, 0.6f);
    return s;
}

Samples Clack(int variant) {
    // Billiard balls: a hard, bright and very short knock of two resin spheres.
    Rng rng(Seed("clack", variant));
    Samples s = Silence(0.12f);
    float f = rng.Range(3000, 3500);
    AddTone(s, {.freq = f, .amp = 1, .attack = 0.0003f, .decay = 0.012f});
    AddTone(s, {.freq = f * 1.63f, .amp = 0.4f, .attack = 0.0003f, .decay = 0.006f});
    AddNoise(s, rng, {.amp = 0.6f, .attack = 0.0002f, .decay = 0.003f, .highPass = 2000, .lowPass = 12000});
    FinishOneShot(s, 0.7f);
    return s;
}

Samples Thud(int variant) {
    // A ball into a cushion or a felt pocket: all body, no ring.
    Rng rng(Seed("thud", variant));
    Samples s = Silence(0.4f);
    float f = rng.Range(95, 125);
    AddTone(s, {.freq = f, .amp = 1, .attack = 0.002f, .decay = 0.045f, .glide = -0.25f, .glideTime = 0.04f});
    AddTone(s, {.freq = f * 2.1f, .amp = 0.3f, .attack = 0.002f, .decay = 0.02f});
    AddNoise(s, rng, {.amp = 0.5f, .attack = 0.001f, .decay = 0.02f, .lowPass = 700});
    FinishOneShot(s, 0.7f);
    return s;
}

Samples Firework(int variant) {
    // A far-off burst: a soft low boom, then a scatter of crackles fading out.
    Rng rng(Seed("firework", variant));
    Samples s = Silence(2.0f);
    AddNoise(s, rng, {.amp = 1, .attack = 0.004f, .decay = 0.35f, .lowPass = 260});
    AddTone(s, {.freq = rng.Range(48, 60),
                .amp = 0.6f,
                .attack = 0.004f,
                .decay = 0.25f,
                .glide = -0.3f,
                .glideTime = 0.2f});
    int crackles = 40 + rng.Below(30);
    for (int i = 0; i < crackles; ++i) {
        float t = 0.25f + 1.2f * rng.Unit() * rng.Unit();  // denser early, thinning out
        float level = 0.5f * (1.3f - t / 1.5f) * rng.Range(0.3f, 1.0f);
        AddNoise(s, rng,
                 {.start = t,
                  .amp = level,
                  .attack = 0.0002f,
                  .decay = 0.0025f,
                  .highPass = 2500,
                  .lowPass = 9000});
    }
    Reverb(s, 0.3f, 1.2f, false);
    FinishOneShot(s, 0.7f);
    return s;
}

Samples WaterDrop(int variant) {
    // A drop into still water: the trapped bubble's tone sweeps up fast ("plink"), over a dull plop.
    Rng rng(Seed("water_drop", variant));
    Samples s = Silence(0.3f);
    float f = rng.Range(650, 950);
    AddTone(s, {.freq = f,
                .amp = 1,
                .attack = 0.001f,
                .decay = 0.028f,
                .glide = rng.Range(0.8f, 1.2f),
                .glideTime = 0.012f});
    AddNoise(s, rng, {.amp = 0.3f, .attack = 0.0005f, .decay = 0.01f, .band = 500, .q = 2});
    if (rng.Unit() < 0.6f)  // a smaller bubble follows sometimes
        AddTone(s, {.start = rng.Range(0.05f, 0.1f),
                    .freq = f * rng.Range(1.4f, 1.8f),
                    .amp = 0.3f,
                    .attack = 0.002f,
                    .decay = 0.016f,
                    .glide = 0.8f,
                    .glideTime = 0.01f});
    FinishOneShot(s, 0.65f);
    return s;
}

Samples WaterSplash(int variant) {
    // A hand in the pond: a wash of filtered noise and a scatter of little bubbles after it.
    Rng rng(Seed("water_splash", variant));
    Samples s = Silence(1.4f);
    AddNoise(s, rng, {.amp = 1, .attack = 0.01f, .decay = 0.16f, .highPass = 250, .lowPass = 2800});
    AddNoise(s, rng, {.amp = 0.5f, .attack = 0.004f, .decay = 0.05f, .band = 900, .q = 0.8f});
    int bubbles = 6 + rng.Below(6);
    for (int i = 0; i < bubbles; ++i) {
        float t = 0.02f + 0.45f * rng.Unit();
        AddTone(s, {.start = t,
                    .freq = rng.Range(900, 2300),
                    .amp = rng.Range(0.08f, 0.2f),
                    .attack = 0.001f,
                    .decay = rng.Range(0.01f, 0.025f),
                    .glide = rng.Range(0.3f, 0.8f),
                    .glideTime = 0.015f});
    }
    FinishOneShot(s, 0.6f);
    return s;
}

}  // namespace engine::synth::recipes
