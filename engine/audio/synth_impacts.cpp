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
    Samples s = Silence(0.3f * std::max(size, 1.0f));
    float f = (540 + 200 * TakeSpread(variant, 0)) / size;
    float ring = 0.032f * size * (0.8f + 0.4f * TakeSpread(variant, 1));
    AddTone(s, {.freq = f, .amp = 1, .attack = 0.0007f, .decay = ring, .glide = -0.35f, .glideTime = 0.015f});
    // The membrane's second mode carries the big bubble's "pok" on a small speaker.
    float big = std::max(1.0f, size);
    AddTone(s, {.freq = f * 2.3f,
                .amp = 0.22f * big * big,
                .attack = 0.0007f,
                .decay = ring * 0.35f * big,
                .glide = -0.3f});
    AddNoise(s, rng,
             {.amp = 0.55f, .attack = 0.0003f, .decay = 0.005f, .band = 1900 / std::sqrt(size), .q = 0.9f});
    Saturate(s, 1);
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

Samples BubblePop(int variant) {
    // Bubble wrap: a dry snap of bursting air, often with a smaller second crack right after.
    Rng rng(Seed("bubble_pop", variant));
    Samples s = Silence(0.2f);
    AddNoise(s, rng,
             {.amp = 1,
              .attack = 0.0002f,
              .decay = 0.005f + 0.005f * TakeSpread(variant, 0),
              .highPass = 900,
              .lowPass = 9000});
    if (variant % 3 != 2)
        AddNoise(s, rng,
                 {.start = 0.004f + 0.01f * TakeSpread(variant, 1),
                  .amp = rng.Range(0.25f, 0.5f),
                  .attack = 0.0002f,
                  .decay = 0.003f,
                  .highPass = 1500,
                  .lowPass = 10000});
    // The film's own thump gives the snap some body; its overtones keep that body on a phone.
    float body = 160 + 70 * TakeSpread(variant, 2);
    AddTone(s, {.freq = body, .amp = 0.35f, .attack = 0.0005f, .decay = 0.02f, .glide = -0.3f});
    AddTone(s, {.freq = body * 2.6f, .amp = 0.2f, .attack = 0.0005f, .decay = 0.01f, .glide = -0.3f});
    Saturate(s, 2);
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

Samples Clink(int variant) {
    // Two steel balls meeting: high, inharmonic ringing modes with a hard click.
    Rng rng(Seed("clink", variant));
    Samples s = Silence(1.9f);
    const Mode modes[] = {{1, 1, 0.22f}, {1.47f, 0.45f, 0.14f}, {2.31f, 0.3f, 0.09f}, {3.12f, 0.15f, 0.05f}};
    Strike st;
    st.freq = 2500 + 600 * TakeSpread(variant, 0);
    st.attack = 0.0004f;
    st.tickAmp = 0.3f;
    st.tickBand = 7000;
    st.tickDecay = 0.0015f;
    st.shimmerCents = 6;
    st.touch = {.brightness = 0.75f + 0.5f * TakeSpread(variant, 1),
                .ring = 0.8f + 0.4f * TakeSpread(variant, 2)};
    AddStrike(s, rng, st, modes, (int)std::size(modes));
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

Samples Knock(int variant) {
    // A wooden block on a table: low, quickly damped modes and a dull thump.
    Rng rng(Seed("knock", variant));
    Samples s = Silence(0.5f);
    const Mode modes[] = {{1, 1, 0.05f}, {2.45f, 0.45f, 0.028f}, {3.9f, 0.2f, 0.016f}};
    Strike st;
    st.freq = 350 + 120 * TakeSpread(variant, 0);
    st.attack = 0.0008f;
    st.tickAmp = 0.45f;
    st.tickBand = 1300;
    st.tickDecay = 0.008f;
    st.touch = {.brightness = 0.8f + 0.4f * TakeSpread(variant, 1),
                .ring = 0.8f + 0.4f * TakeSpread(variant, 2)};
    AddStrike(s, rng, st, modes, (int)std::size(modes));
    AddTone(s, {.freq = 115, .amp = 0.4f, .attack = 0.001f, .decay = 0.03f, .glide = -0.2f});
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

Samples Click(int variant) {
    // A toggle switch: the snap of the lever, and the smaller settle of the spring.
    Rng rng(Seed("click", variant));
    Samples s = Silence(0.15f);
    float f = 1950 + 500 * TakeSpread(variant, 0);
    AddTone(s, {.freq = f, .amp = 0.7f, .attack = 0.0003f, .decay = 0.006f});
    AddNoise(s, rng, {.amp = 1, .attack = 0.0002f, .decay = 0.003f, .band = 3600, .q = 1.4f});
    float second = 0.022f + 0.02f * TakeSpread(variant, 1);
    AddTone(s, {.start = second, .freq = f * 1.3f, .amp = 0.25f, .attack = 0.0003f, .decay = 0.004f});
    AddNoise(s, rng,
             {.start = second, .amp = 0.35f, .attack = 0.0002f, .decay = 0.002f, .band = 4500, .q = 1.4f});
    Saturate(s, 1.5f);
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

Samples Clack(int variant) {
    // Billiard balls: a hard, bright and very short knock of two resin spheres.
    Rng rng(Seed("clack", variant));
    Samples s = Silence(0.15f);
    float f = 2900 + 700 * TakeSpread(variant, 0);
    float ring = 0.01f + 0.006f * TakeSpread(variant, 1);
    AddTone(s, {.freq = f, .amp = 1, .attack = 0.0003f, .decay = ring});
    AddTone(s, {.freq = f * 1.63f, .amp = 0.4f, .attack = 0.0003f, .decay = ring / 2});
    AddNoise(s, rng, {.amp = 0.6f, .attack = 0.0002f, .decay = 0.003f, .highPass = 2000, .lowPass = 12000});
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

Samples Thud(int variant) {
    // A ball into a cushion or a felt pocket: all body, no ring. The body is felt below 200 Hz
    // on good speakers; the cloth's dull "tup" and the ball's overtones carry the hit on a phone.
    Rng rng(Seed("thud", variant));
    Samples s = Silence(0.45f);
    float f = 92 + 36 * TakeSpread(variant, 0);
    AddTone(s, {.freq = f, .amp = 1, .attack = 0.002f, .decay = 0.045f, .glide = -0.25f, .glideTime = 0.04f});
    const float overtones[][3] = {
        {2.1f, 0.5f, 0.03f}, {3.3f, 0.55f, 0.022f}, {5.2f, 0.35f, 0.014f}, {7.9f, 0.2f, 0.008f}};
    for (auto [ratio, amp, decay] : overtones)
        AddTone(s, {.freq = f * ratio, .amp = amp, .attack = 0.0015f, .decay = decay});
    AddNoise(s, rng, {.amp = 0.5f, .attack = 0.001f, .decay = 0.02f, .lowPass = 700});
    float tup = 650 + 400 * TakeSpread(variant, 1);
    AddNoise(s, rng, {.amp = 4.5f, .attack = 0.0005f, .decay = 0.012f, .band = tup, .q = 0.8f});
    Saturate(s, 1.2f);
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

Samples Firework(int variant) {
    // A far-off burst: a crack, a soft low boom with the rumble of its echoes, then a scatter of
    // crackles fading out. The crack and the rumble's upper half are what a phone plays of it.
    Rng rng(Seed("firework", variant));
    Samples s = Silence(3.2f);
    AddNoise(s, rng, {.amp = 1, .attack = 0.004f, .decay = 0.35f, .lowPass = 260});
    AddNoise(s, rng, {.amp = 1.1f, .attack = 0.003f, .decay = 0.25f, .band = 560, .q = 0.7f});
    AddNoise(s, rng, {.amp = 1.2f, .attack = 0.0004f, .decay = 0.03f, .band = 1400, .q = 0.6f});
    float boom = 46 + 16 * TakeSpread(variant, 0);
    for (int h = 1; h <= 4; ++h)  // the boom as a body: its harmonics fall away faster
        AddTone(s, {.freq = boom * h,
                    .amp = 0.6f / h,
                    .attack = 0.004f,
                    .decay = 0.25f / std::sqrt((float)h),
                    .glide = -0.3f,
                    .glideTime = 0.2f});
    int crackles = 30 + (int)(40 * TakeSpread(variant, 1));
    float spread = 0.9f + 0.6f * TakeSpread(variant, 2);  // how long the sparks keep falling
    for (int i = 0; i < crackles; ++i) {
        float t = 0.25f + spread * rng.Unit() * rng.Unit();  // denser early, thinning out
        float level = 0.5f * (1.3f - t / (spread + 0.3f)) * rng.Range(0.3f, 1.0f);
        AddNoise(s, rng,
                 {.start = t,
                  .amp = level,
                  .attack = 0.0002f,
                  .decay = 0.0025f,
                  .highPass = 2500,
                  .lowPass = 9000});
    }
    Reverb(s, 0.3f, 1.2f, false);
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

Samples WaterDrop(int variant) {
    // A drop into still water: the trapped bubble's tone sweeps up fast ("plink"), over a dull plop.
    Rng rng(Seed("water_drop", variant));
    Samples s = Silence(0.35f);
    float f = 620 + 360 * TakeSpread(variant, 0);
    AddTone(s, {.freq = f,
                .amp = 1,
                .attack = 0.001f,
                .decay = 0.028f,
                .glide = 0.7f + 0.6f * TakeSpread(variant, 1),
                .glideTime = 0.012f});
    AddNoise(s, rng, {.amp = 0.3f, .attack = 0.0005f, .decay = 0.01f, .band = 500, .q = 2});
    if (variant % 3 != 1)  // a smaller bubble follows in two takes of three
        AddTone(s, {.start = 0.05f + 0.05f * TakeSpread(variant, 2),
                    .freq = f * rng.Range(1.4f, 1.8f),
                    .amp = 0.3f,
                    .attack = 0.002f,
                    .decay = 0.016f,
                    .glide = 0.8f,
                    .glideTime = 0.01f});
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

Samples WaterSplash(int variant) {
    // A hand in the pond: a wash of filtered noise and a scatter of little bubbles after it.
    Rng rng(Seed("water_splash", variant));
    Samples s = Silence(1.6f);
    float wash = 0.12f + 0.08f * TakeSpread(variant, 0);
    AddNoise(s, rng, {.amp = 1, .attack = 0.01f, .decay = wash, .highPass = 250, .lowPass = 2800});
    AddNoise(s, rng, {.amp = 0.5f, .attack = 0.004f, .decay = 0.05f, .band = 900, .q = 0.8f});
    int bubbles = 5 + (int)(8 * TakeSpread(variant, 1));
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
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

}  // namespace engine::synth::recipes
