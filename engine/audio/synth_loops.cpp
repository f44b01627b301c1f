// Looping recipes: the calm background music and the spinner's whirr.
// Both wrap every sound that runs past the end onto the start, so the loop point is just another sample.
#include <iterator>
#include <numbers>

#include "engine/audio/synth_instruments.h"
#include "engine/audio/synth_recipes.h"

namespace engine::synth::recipes {
using namespace dsp;

namespace {
float Midi(int note) {
    return Note((float)(note - 69));
}

// 60 beats a minute, eight bars of four: 32 s, a whole number of samples per beat.
constexpr int kBeats = 32;
constexpr float kBeat = 1.0f;

struct Chord {
    int pad[4];  // voicing, low to high (MIDI notes)
    int root;    // the bass note
    int arpeggio[4];
};
// C, Am, F, G6, two bars each: the G leans back into the C at the loop point.
constexpr Chord kChords[4] = {
    {{48, 55, 62, 64}, 48, {60, 67, 64, 62}},
    {{45, 52, 60, 67}, 45, {57, 64, 60, 67}},
    {{41, 48, 57, 64}, 41, {53, 60, 57, 64}},
    {{43, 50, 59, 64}, 43, {55, 62, 59, 64}},
};

struct MelodyNote {
    float beat;
    int note;
    float velocity;
};
// Only C major pentatonic notes (C D E G A): nothing can clash with the pads.
constexpr MelodyNote kMelody[] = {
    {0, 79, 0.9f},      {1.5f, 76, 0.7f}, {2, 74, 0.6f},     {3, 76, 0.75f},  {4, 72, 0.85f},
    {6, 67, 0.6f},      {7, 69, 0.65f},   {8, 72, 0.8f},     {9, 76, 0.7f},   {10, 81, 0.9f},
    {11.5f, 79, 0.65f}, {12, 76, 0.8f},   {14, 74, 0.6f},    {15, 72, 0.6f},  {16, 69, 0.75f},
    {17, 72, 0.65f},    {18, 81, 0.9f},   {19.5f, 79, 0.7f}, {20, 76, 0.8f},  {21, 74, 0.65f},
    {22, 72, 0.75f},    {24, 74, 0.75f},  {25, 79, 0.8f},    {26, 81, 0.85f}, {26.5f, 79, 0.6f},
    {27, 74, 0.65f},    {28, 76, 0.7f},   {29, 74, 0.6f},    {30, 67, 0.5f},  {31, 74, 0.55f},
};
}  // namespace

Samples MusicCalm(int variant) {
    Rng rng(Seed("music_calm", variant));
    Samples s = Silence(kBeats * kBeat);
    const float chordLength = 8 * kBeat;
    for (int c = 0; c < 4; ++c) {
        const Chord& ch = kChords[c];
        float at = c * chordLength;
        // Pads overlap the next chord by their release, and the last one rings over the start.
        for (int n : ch.pad) AddPadNote(s, at, Midi(n), 0.12f, chordLength - 0.6f, true);
        for (int half = 0; half < 2; ++half)
            AddPluck(s, at + half * 4 * kBeat, Midi(ch.root), 0.22f, 1.4f, true);
        // A quiet harp on the off-beats, walking the chord.
        for (int b = 0; b < 8; ++b) {
            float t = at + (b + 0.5f) * kBeat + rng.Range(-0.008f, 0.008f);
            AddPluck(s, t, Midi(ch.arpeggio[b % 4]), 0.1f * rng.Range(0.8f, 1.1f), 0.7f, true);
        }
    }
    for (const MelodyNote& m : kMelody) {
        float t = m.beat * kBeat + rng.Range(-0.01f, 0.01f);
        float v = m.velocity * rng.Range(0.9f, 1.05f);
        AddMarimba(s, rng, t, Midi(m.note), 0.5f * v, true);
        // A soft echo an octave up, three quarters of a beat later.
        AddMarimba(s, rng, t + 0.75f * kBeat, Midi(m.note + 12), 0.08f * v, true);
    }
    Reverb(s, 0.35f, 1.0f, true);
    FinishLoop(s, 0.5f);
    return s;
}

Samples Spin(int variant) {
    // A ball-bearing spinner at full speed: the three arms' whoosh ten times a second over a
    // faint bearing hum. One second long: every frequency here is a whole number of Hz, so it
    // wraps without a seam; the noise is filtered round the loop twice for the same reason.
    Rng rng(Seed("spin", variant));
    Samples s = Silence(1.0f);
    const int n = (int)s.size();
    Samples noise(n);
    for (float& x : noise) x = rng.Signed();
    Biquad band = Biquad::BandPass(1700, 0.6f);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            float y = band.Process(noise[i]);
            if (pass == 1) s[i] = y;
        }
    const double twoPi = 2 * std::numbers::pi;
    for (int i = 0; i < n; ++i) {
        double t = (double)i / n;
        float sweep = (float)(0.5 - 0.5 * std::cos(twoPi * 10 * t));
        float mod = 0.35f + 0.65f * sweep * sweep;
        float hum = 0.12f * (float)std::sin(twoPi * 220 * t) + 0.04f * (float)std::sin(twoPi * 330 * t);
        s[i] = s[i] * mod + hum * (0.8f + 0.2f * mod);
    }
    FinishLoop(s, 0.5f);
    return s;
}

}  // namespace engine::synth::recipes
