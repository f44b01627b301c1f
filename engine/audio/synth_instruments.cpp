// The shared instruments: mode tables of struck bodies, plucks and pads.
#include "engine/audio/synth_instruments.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine::synth::dsp {

void AddStrike(Samples& out, Rng& rng, const Strike& s, const Mode* modes, int count, bool wrap) {
    for (int i = 0; i < count; ++i) {
        const Mode& m = modes[i];
        float f = s.freq * m.ratio;
        if (f > 16000) continue;  // above what phone speakers (and most ears) give back
        Tone t;
        t.start = s.start;
        t.freq = f;
        t.amp = s.amp * m.amp * std::pow(s.touch.brightness, std::log2(m.ratio));
        t.attack = s.attack;
        t.decay = m.decay * s.touch.ring;
        // Phase 0 for every mode: they all set off together from the mallet's blow. (Random
        // phases let a doubled fundamental cancel itself at the strike and swell in later.)
        t.phase = 0;
        if (i == 0 && s.shimmerCents > 0) {
            // A weaker twin a few cents sharp beats slowly against the fundamental, as a real
            // bar or tube does; at 72/28 the beat dips by 6 dB at most and never cancels.
            t.amp *= 0.72f;
            AddTone(out, t, wrap);
            t.amp *= 0.28f / 0.72f;
            t.freq = f * Cents(s.shimmerCents);
        }
        AddTone(out, t, wrap);
    }
    if (s.tickAmp > 0) {
        Noise n;
        n.start = s.start;
        // A harder mallet clicks louder and brighter.
        n.amp = s.amp * s.tickAmp * s.touch.brightness;
        n.attack = 0.0005f;
        n.decay = s.tickDecay;
        n.band = s.tickBand * std::sqrt(s.touch.brightness);
        n.q = 1.2f;
        AddNoise(out, rng, n, wrap);
    }
}

namespace {
// Lower bars ring longer; this keeps one table of decays usable across two octaves.
float RingScale(float freq) {
    return std::pow(523.25f / freq, 0.4f);
}
}  // namespace

void AddMarimba(Samples& out, Rng& rng, float start, float freq, float amp, bool wrap, const Touch& touch) {
    float k = RingScale(freq);
    const Mode modes[] = {{1, 1, 0.55f * k}, {3.93f, 0.2f, 0.09f * k}, {9.2f, 0.05f, 0.025f * k}};
    Strike s;
    s.start = start;
    s.freq = freq;
    s.amp = amp;
    s.attack = 0.003f;  // a soft yarn mallet
    s.tickAmp = 0.04f;
    s.tickBand = freq * 2.5f;
    s.shimmerCents = 2;
    s.touch = touch;
    AddStrike(out, rng, s, modes, (int)std::size(modes), wrap);
}

void AddXylophone(Samples& out, Rng& rng, float start, float freq, float amp, const Touch& touch) {
    float k = RingScale(freq);
    const Mode modes[] = {
        {1, 1, 0.3f * k}, {3.0f, 0.4f, 0.1f * k}, {6.2f, 0.1f, 0.04f * k}, {9.8f, 0.04f, 0.015f * k}};
    Strike s;
    s.start = start;
    s.freq = freq;
    s.amp = amp;
    s.attack = 0.001f;  // a hard mallet
    s.tickAmp = 0.12f;
    s.tickBand = 4500;
    s.tickDecay = 0.002f;
    s.shimmerCents = 3;
    s.touch = touch;
    AddStrike(out, rng, s, modes, (int)std::size(modes), false);
}

void AddBell(Samples& out, Rng& rng, float start, float freq, float amp, float ring, bool wrap,
             const Touch& touch) {
    const Mode modes[] = {{1, 1, 0.9f * ring},
                          {2.0f, 0.4f, 0.45f * ring},
                          {3.0f, 0.2f, 0.28f * ring},
                          {4.17f, 0.1f, 0.16f * ring},
                          {5.43f, 0.05f, 0.09f * ring}};
    Strike s;
    s.start = start;
    s.freq = freq;
    s.amp = amp;
    s.attack = 0.001f;
    s.tickAmp = 0.03f;
    s.tickBand = 6000;
    s.shimmerCents = 4;
    s.touch = touch;
    AddStrike(out, rng, s, modes, (int)std::size(modes), wrap);
}

void AddBambooTube(Samples& out, Rng& rng, float start, float freq, float amp, const Touch& touch) {
    float k = RingScale(freq);
    // The open tube's air column gives the near-harmonic series; the wall's own stiff modes
    // (2.76, 5.4) are damped fast and make the hollow "tok" at the start.
    const Mode modes[] = {{1, 1, 0.45f * k},
                          {2.0f, 0.3f, 0.25f * k},
                          {3.0f, 0.1f, 0.15f * k},
                          {2.76f, 0.22f, 0.035f * k},
                          {5.4f, 0.08f, 0.015f * k}};
    Strike s;
    s.start = start;
    s.freq = freq;
    s.amp = amp;
    s.attack = 0.002f;
    s.tickAmp = 0.25f;
    s.tickBand = freq * 1.6f;
    s.tickDecay = 0.006f;
    s.shimmerCents = 5;
    s.touch = touch;
    AddStrike(out, rng, s, modes, (int)std::size(modes), false);
}

void AddPluck(Samples& out, float start, float freq, float amp, float decay, bool wrap) {
    const float levels[] = {1, 0.35f, 0.15f, 0.06f};
    const float decays[] = {1, 0.5f, 0.3f, 0.2f};
    for (int h = 0; h < 4; ++h) {
        Tone t;
        t.start = start;
        t.freq = freq * (h + 1);
        t.amp = amp * levels[h];
        t.attack = 0.004f;
        t.decay = decay * decays[h];
        AddTone(out, t, wrap);
    }
}

void AddPadNote(Samples& out, float start, float freq, float amp, float length, bool wrap) {
    static const Wave wave{1, 0.3f, 0.12f, 0.05f};
    const float detune[] = {-7, 0, 7};
    for (int v = 0; v < 3; ++v) {
        Tone t;
        t.start = start;
        t.freq = freq * Cents(detune[v]);
        t.amp = amp / 3;
        t.attack = 1.4f;
        t.decay = 40;
        t.hold = length;
        t.release = 0.7f;
        t.phase = v / 3.0f;
        t.wave = &wave;
        AddTone(out, t, wrap);
    }
}

}  // namespace engine::synth::dsp
