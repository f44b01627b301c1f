// Struck and sustained instruments the tuned recipes and the music share: bars, bells, tubes, plucks, pads.
#pragma once

#include "engine/audio/synth_dsp.h"

namespace engine::synth::dsp {

// One vibrating mode of a struck body: frequency as a ratio of the fundamental, its level, and
// how long it rings (time constant in seconds).
struct Mode {
    float ratio, amp, decay;
};

// How a note is struck, beyond its force: a harder or softer mallet (`brightness` scales each
// mode by brightness^log2(ratio), so overtones gain or lose against the fundamental) on a body
// damped more or less (`ring` scales every decay).
struct Touch {
    float brightness = 1;
    float ring = 1;
};

// A struck note: the modes of the body, a mallet noise tick at `tickBand` Hz, and a quieter
// second fundamental a few cents off so long notes shimmer instead of sounding like a test tone.
// Every mode starts in phase at the strike, so the note is loudest there, at `amp`.
struct Strike {
    float start = 0;
    float freq = 440;
    float amp = 1;
    float attack = 0.0015f;
    float tickAmp = 0.05f;
    float tickBand = 3000;
    float tickDecay = 0.003f;
    float shimmerCents = 0;
    Touch touch;
};
void AddStrike(Samples& out, Rng& rng, const Strike& strike, const Mode* modes, int count, bool wrap = false);

// Marimba: the tuned bar's fourth and tenth harmonics, warm and round.
void AddMarimba(Samples& out, Rng& rng, float start, float freq, float amp, bool wrap = false,
                const Touch& touch = {});
// Xylophone: a harder bar tuned to its twelfth, short and bright.
void AddXylophone(Samples& out, Rng& rng, float start, float freq, float amp, const Touch& touch = {});
// A small bell or glass: near-harmonic partials with a beating fundamental; `ring` scales how
// long it sounds (1: about six seconds to silence).
void AddBell(Samples& out, Rng& rng, float start, float freq, float amp, float ring = 1, bool wrap = false,
             const Touch& touch = {});
// A hanging bamboo tube: a hollow, near-harmonic tone over a short woody knock.
void AddBambooTube(Samples& out, Rng& rng, float start, float freq, float amp, const Touch& touch = {});
// A soft harp-like pluck (upper partials die first).
void AddPluck(Samples& out, float start, float freq, float amp, float decay, bool wrap = false);
// A sustained pad note: three slightly detuned voices, swelling in and fading out.
void AddPadNote(Samples& out, float start, float freq, float amp, float length, bool wrap = false);

}  // namespace engine::synth::dsp
