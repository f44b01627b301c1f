// Recipes for the sliding-block puzzle: the wooden slide-and-tap and the bee's buzz and whoosh.
#include "engine/audio/synth_puzzle.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_instruments.h"

namespace engine::synth::recipes {
using namespace dsp;

namespace {

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

Samples WoodSlide(int variant) {
    // The brush: soft band-passed noise that swells over a few hundredths of a second as the block
    // glides, low enough to stay woody. Then the tap: a block meeting its neighbour, all body.
    Rng rng(Seed("wood_slide", variant));
    Samples s = Silence(0.4f);
    const float slide = rng.Range(0.045f, 0.075f);
    AddNoise(s, rng,
             {.amp = 0.45f,
              .attack = slide * 0.7f,
              .decay = 0.05f,
              .hold = slide,
              .release = 0.02f,
              .band = rng.Range(700, 950),
              .q = 0.8f});
    AddNoise(s, rng,
             {.amp = 0.2f,
              .attack = slide * 0.5f,
              .decay = 0.04f,
              .hold = slide,
              .release = 0.02f,
              .lowPass = 420});
    const float f = rng.Range(300, 380);
    const Mode modes[] = {{1, 1, 0.04f}, {2.6f, 0.4f, 0.02f}, {4.1f, 0.15f, 0.012f}};
    Strike tap;
    tap.start = slide;
    tap.freq = f;
    tap.amp = 0.9f;
    tap.attack = 0.001f;
    tap.tickAmp = 0.35f;
    tap.tickBand = 1400;
    tap.tickDecay = 0.006f;
    AddStrike(s, rng, tap, modes, (int)std::size(modes));
    AddTone(
        s, {.start = slide, .freq = f / 3, .amp = 0.35f, .attack = 0.002f, .decay = 0.035f, .glide = -0.15f});
    FinishOneShot(s, 0.6f);
    return s;
}

Samples BeeEscape(int variant) {
    // A buzzing tone (a few soft harmonics, beaten by the wings) that rises as the bee takes off and
    // drops away as it leaves; under it a whoosh whose colour sweeps down with the flight.
    Rng rng(Seed("bee_escape", variant));
    const float length = 1.3f;
    Samples s = Silence(length);
    const int n = (int)s.size();
    static const Wave buzz{1, 0.55f, 0.35f, 0.22f, 0.14f, 0.08f};
    const float f0 = rng.Range(205, 240), wings = rng.Range(26, 32);
    double phase = rng.Unit(), wingPhase = rng.Unit();
    // A state-variable band-pass whose centre moves with the sweep (a fixed biquad cannot).
    float low = 0, band = 0;
    const double twoPi = 2 * std::numbers::pi;
    for (int i = 0; i < n; ++i) {
        const float t = (float)i / kRate;
        const float up = SmoothStep(t / 0.18f), away = SmoothStep((t - 0.25f) / (length - 0.3f));
        const float pitch =
            f0 * (1 + 0.18f * up - 0.32f * away) * (1 + 0.012f * (float)std::sin(twoPi * 6 * t));
        phase += pitch / kRate;
        wingPhase += wings / kRate;
        const float beat = 0.72f + 0.28f * Sine(wingPhase);
        const float level = up * (1 - away) * (1 - away);
        float x = 0.55f * level * beat * buzz.At(phase);

        const float centre = 2200 - 1500 * away;
        const float k = 2 * (float)std::sin(std::numbers::pi * centre / kRate);
        const float noise = rng.Signed();
        low += k * band;
        const float high = noise - low - 0.9f * band;
        band += k * high;
        const float whoosh = SmoothStep(t / 0.3f) * (1 - SmoothStep((t - 0.4f) / (length - 0.45f)));
        x += 0.32f * whoosh * band;
        s[i] = x;
    }
    Biquad soft = Biquad::LowPass(3200);
    soft.Run(s);
    FinishOneShot(s, 0.55f);
    return s;
}

}  // namespace engine::synth::recipes
