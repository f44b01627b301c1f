// The drag toys' sounds: ball bounces, stone clacks, water plops, paper shuffles, the found chime.
#include "engine/audio/synth_drag_toys.h"

#include <cmath>
#include <iterator>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_instruments.h"

namespace engine::synth::recipes {
using namespace dsp;

Samples BallBounce(int variant) {
    // The thin shell rings briefly near 1.6 kHz; the air inside gives a low "o" under it. No
    // sharp top: on small speakers a ping-pong ball is mostly its mid "pok".
    Rng rng(Seed("ball_bounce", variant));
    Samples s = Silence(0.16f);
    float f = rng.Range(1350, 1850);
    AddTone(s,
            {.freq = f, .amp = 1, .attack = 0.0005f, .decay = 0.011f, .glide = -0.12f, .glideTime = 0.01f});
    AddTone(s, {.freq = f * rng.Range(2.3f, 2.6f), .amp = 0.3f, .attack = 0.0005f, .decay = 0.005f});
    AddTone(s,
            {.freq = rng.Range(420, 520), .amp = 0.35f, .attack = 0.001f, .decay = 0.012f, .glide = -0.2f});
    AddNoise(s, rng, {.amp = 0.35f, .attack = 0.0003f, .decay = 0.002f, .band = 3200, .q = 1.2f});
    FinishOneShot(s, 0.6f);
    return s;
}

Samples StoneClack(int variant) {
    // Hard stone rings in stiff, inharmonic modes that die within a few hundredths of a second;
    // the lower "tock" of the stones' mass keeps it warm rather than glassy.
    Rng rng(Seed("stone_clack", variant));
    Samples s = Silence(0.22f);
    const float f = rng.Range(1700, 2500);
    const Mode modes[] = {{1, 1, rng.Range(0.014f, 0.02f)}, {1.58f, 0.5f, 0.011f}, {2.37f, 0.3f, 0.007f}};
    Strike st;
    st.freq = f;
    st.attack = 0.0003f;
    st.tickAmp = 0.5f;
    st.tickBand = 4200;
    st.tickDecay = 0.0018f;
    AddStrike(s, rng, st, modes, (int)std::size(modes));
    AddTone(s,
            {.freq = rng.Range(520, 700), .amp = 0.45f, .attack = 0.0006f, .decay = 0.014f, .glide = -0.15f});
    // Often a smaller second touch as the stone settles.
    if (rng.Unit() < 0.5f) {
        float t = rng.Range(0.03f, 0.06f);
        AddTone(s, {.start = t, .freq = f * 1.05f, .amp = 0.25f, .attack = 0.0003f, .decay = 0.008f});
        AddNoise(s, rng,
                 {.start = t, .amp = 0.2f, .attack = 0.0002f, .decay = 0.0015f, .band = 4200, .q = 1.2f});
    }
    FinishOneShot(s, 0.65f);
    return s;
}

Samples WaterPlop(int variant) {
    // The cavity a fingertip leaves closes with a bubble whose pitch sweeps up: deeper and
    // rounder than a falling drop. A wash of soft noise is the splash; sometimes a little bubble
    // rises after.
    Rng rng(Seed("water_plop", variant));
    Samples s = Silence(0.7f);
    float f = rng.Range(240, 420);
    AddTone(s, {.freq = f,
                .amp = 1,
                .attack = 0.003f,
                .decay = rng.Range(0.045f, 0.07f),
                .glide = rng.Range(0.7f, 1.1f),
                .glideTime = rng.Range(0.02f, 0.035f)});
    AddTone(
        s,
        {.freq = f * 2, .amp = 0.18f, .attack = 0.003f, .decay = 0.03f, .glide = 0.8f, .glideTime = 0.025f});
    AddNoise(s, rng, {.amp = 0.3f, .attack = 0.004f, .decay = 0.06f, .highPass = 300, .lowPass = 2200});
    const int bubbles = rng.Below(3);
    for (int i = 0; i < bubbles; ++i)
        AddTone(s, {.start = rng.Range(0.08f, 0.25f),
                    .freq = rng.Range(650, 1100),
                    .amp = rng.Range(0.12f, 0.25f),
                    .attack = 0.002f,
                    .decay = rng.Range(0.012f, 0.02f),
                    .glide = 0.7f,
                    .glideTime = 0.01f});
    Reverb(s, 0.12f, 0.5f, false);
    FinishOneShot(s, 0.6f);
    return s;
}

Samples PaperShuffle(int variant) {
    // Paper on paper is broadband but soft: band-limited noise swelling and fading over a fifth
    // of a second, with a few tiny crinkles riding on it. Kept below 7 kHz so it never hisses.
    Rng rng(Seed("paper_shuffle", variant));
    Samples s = Silence(0.5f);
    const float length = rng.Range(0.12f, 0.2f);
    AddNoise(s, rng,
             {.amp = 0.7f,
              .attack = 0.035f,
              .decay = 0.5f,
              .hold = length,
              .release = 0.07f,
              .highPass = 700,
              .lowPass = 5500});
    AddNoise(s, rng,
             {.amp = 0.4f,
              .attack = 0.03f,
              .decay = 0.3f,
              .hold = length * 0.8f,
              .release = 0.05f,
              .band = rng.Range(1500, 2600),
              .q = 1.1f});
    const int crinkles = 3 + rng.Below(4);
    for (int i = 0; i < crinkles; ++i)
        AddNoise(s, rng,
                 {.start = rng.Range(0.01f, length),
                  .amp = rng.Range(0.15f, 0.35f),
                  .attack = 0.0005f,
                  .decay = 0.003f,
                  .highPass = 1800,
                  .lowPass = 6500});
    FinishOneShot(s, 0.45f);
    return s;
}

Samples FoundChime(int variant) {
    // E major, rising: E6, G#6, B6, then a soft E7 sparkle. Bells rather than beeps, with a
    // little room, so it feels like a reward and not an alert.
    Rng rng(Seed("found_chime", variant));
    Samples s = Silence(3.6f);
    // Each take rises in its own key and at its own pace, so a second find sounds fresh.
    const float shift[] = {0, 3, -2, 5, -4, 2};
    const float k = std::pow(2.0f, shift[variant % 6] / 12);
    const float notes[] = {1318.51f, 1661.22f, 1975.53f};
    const float step = 0.07f + 0.06f * TakeSpread(variant, 1);
    for (int i = 0; i < 3; ++i) AddBell(s, rng, i * step, notes[i] * k, 0.65f + 0.1f * i, 0.45f);
    AddBell(s, rng, 3 * step + 0.02f, 2637.02f * k, 0.3f, 0.35f);
    AddMarimba(s, rng, 0, 659.26f * k, 0.35f);
    Reverb(s, 0.22f, 0.7f, false);
    FinishOneShotAt(s, kInterfaceLufs);
    return s;
}

}  // namespace engine::synth::recipes
