// The board and rubber toys' sounds.
#include "engine/audio/synth_play.h"

#include <cmath>
#include <numbers>

#include "engine/audio/synth_dsp.h"
#include "engine/audio/synth_instruments.h"

namespace engine::synth::recipes {
using namespace dsp;

Samples PencilTap(int variant) {
    // Graphite on paper: a dry tick with a short scratch after it, its grain and length varying.
    Rng rng(Seed("pencil_tap", variant));
    Samples s = Silence(0.45f);
    const float bright = 2400 + 2200 * TakeSpread(variant, 0);
    AddNoise(s, rng, {.amp = 0.9f, .attack = 0.0005f, .decay = 0.006f, .band = bright, .q = 1.2f});
    AddNoise(s, rng,
             {.start = 0.008f,
              .amp = 0.35f,
              .attack = 0.004f,
              .decay = 0.025f + 0.05f * TakeSpread(variant, 1),
              .highPass = 1800,
              .lowPass = 7000});
    // The wooden board underneath gives the tick a little body.
    AddTone(s,
            {.freq = 340 + 180 * TakeSpread(variant, 2), .amp = 0.35f, .attack = 0.0006f, .decay = 0.012f});
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

namespace {

// A three-note marimba phrase for a match's end. Each take sits in its own key of the scale and
// at its own pace, so two matches in a row never end on the same sound.
Samples MatchJingle(const char* recipe, int variant, const float (&notes)[3], const float (&at)[3],
                    const float (&amps)[3], float seconds) {
    Rng rng(Seed(recipe, variant));
    Samples s = Silence(seconds);
    const float shift[] = {0, 2, -3, 4, -5, 5};
    const float k = std::pow(2.0f, shift[variant % 6] / 12);
    const float pace = 0.85f + 0.35f * TakeSpread(variant, 1);
    for (int i = 0; i < 3; ++i) AddMarimba(s, rng, at[i] * pace, notes[i] * k, amps[i]);
    Reverb(s, 0.2f, 0.6f, false);
    FinishOneShotAt(s, kInterfaceLufs);
    return s;
}

}  // namespace

Samples DrawJingle(int variant) {
    // "Again?": two level notes then a soft rising third.
    return MatchJingle("draw_jingle", variant, {587.33f, 587.33f, 739.99f}, {0, 0.16f, 0.36f},
                       {0.6f, 0.6f, 0.8f}, 5.0f);
}

Samples LoseJingle(int variant) {
    // The opponent's line: a falling minor triad, kind rather than sad.
    return MatchJingle("lose_jingle", variant, {659.26f, 523.25f, 440.0f}, {0, 0.15f, 0.34f},
                       {0.7f, 0.62f, 0.54f}, 5.5f);
}

Samples Boing(int variant) {
    // A rubber ball hitting a wall: a thump whose pitch springs up and settles, with a slap on top
    // so that small speakers hear it too. Takes differ in pitch, spring and length.
    Rng rng(Seed("boing", variant));
    Samples s = Silence(1.8f);
    const float f = 140 + 110 * TakeSpread(variant, 0);
    AddTone(s, {.freq = f,
                .amp = 1,
                .attack = 0.001f,
                .decay = 0.08f + 0.1f * TakeSpread(variant, 1),
                .glide = 0.4f + 0.6f * TakeSpread(variant, 2),
                .glideTime = 0.03f});
    AddTone(s, {.freq = f * 2.01f,
                .amp = 0.35f,
                .attack = 0.001f,
                .decay = 0.06f,
                .glide = 0.6f,
                .glideTime = 0.03f});
    AddNoise(s, rng,
             {.amp = 0.45f, .attack = 0.0005f, .decay = 0.012f, .band = rng.Range(1200, 2000), .q = 0.9f});
    FinishOneShotAt(s, kImpactLufs);
    return s;
}

Samples RubberStretch(int variant) {
    // Rubber pulled taut: a squeaky, slowly wandering resonance over a grainy creak. Two seconds
    // whose every partial and modulation is a whole number of cycles, so it loops without a seam.
    Rng rng(Seed("rubber_stretch", variant));
    Samples s = Silence(2.0f);
    const int n = (int)s.size();
    const double twoPi = 2 * std::numbers::pi;
    // Whole numbers of cycles per loop (half-hertz steps over two seconds) keep the seam clean.
    const double centre = 420 + 40 * (int)(TakeSpread(variant, 0) * 6);
    const double swellHz = 1.0 + 0.5 * (int)(TakeSpread(variant, 1) * 3);
    Samples grain(n);
    for (float& x : grain) x = rng.Signed();
    Biquad band = Biquad::BandPass(900, 2.5f);
    // Two passes round the loop so the filter's state at the seam matches its start.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            float y = band.Process(grain[i]);
            if (pass == 1) grain[i] = y;
        }
    for (int i = 0; i < n; ++i) {
        const double t = (double)i / kRate;
        // The squeak: a tone bending between about 480 and 620 Hz, three slow swells a loop.
        const double bend = centre * t + 35 * std::sin(twoPi * swellHz * t) / (twoPi * swellHz);
        const float swell = (float)(0.55 + 0.45 * std::sin(twoPi * swellHz * t));
        const float squeak = (float)(std::sin(twoPi * bend) + 0.3 * std::sin(2 * twoPi * bend));
        // The creak: the grain chopped into little stick-slip bursts, 14 a second.
        const float slip = (float)std::pow(0.5 + 0.5 * std::sin(twoPi * 14 * t), 6);
        s[i] = 0.35f * squeak * swell * swell + 1.6f * grain[i] * (0.25f + slip);
    }
    FinishLoopAt(s, kImpactLufs);
    return s;
}

}  // namespace engine::synth::recipes
