// Building blocks of the sound recipes: a seeded random source, tones, filtered noise, reverb, finishing.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/audio/synth.h"

namespace engine::synth::dsp {

constexpr float kRate = (float)kSampleRate;

// Small and fixed: a recipe must give the same samples on every machine and standard library,
// which rules out the std:: distributions.
class Rng {
  public:
    explicit Rng(uint64_t seed) : mState(seed ? seed : 0x9e3779b97f4a7c15ull) {}
    uint32_t Next();
    float Unit() { return (Next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    float Signed() { return Range(-1, 1); }
    int Below(int n) { return n > 0 ? (int)(Next() % (uint32_t)n) : 0; }

  private:
    uint64_t mState;
};

// The seed of one take of a recipe.
uint64_t Seed(std::string_view recipe, int variant);
// One of up to three choices (`dimension` 0 to 2) of take `variant`, in [0, 1). Unlike random
// draws, the first takes spread evenly over the range and over each other (a low-discrepancy
// sequence), so two takes a game picks at random are never near twins.
float TakeSpread(int variant, int dimension);

// sin(2 pi cycles), from a table: recipes call it tens of millions of times.
float Sine(double cycles);

inline int ToSamples(float seconds) {
    return (int)std::lround(seconds * kRate);
}
inline Samples Silence(float seconds) {
    return Samples(ToSamples(seconds), 0.0f);
}
// Semitones above A4 as a frequency.
inline float Note(float semitonesFromA4) {
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}
inline float Cents(float cents) {
    return std::pow(2.0f, cents / 1200.0f);
}

// One cycle of a waveform built from harmonic levels (1st, 2nd, ...), for tones richer than a
// sine at the cost of one table read.
class Wave {
  public:
    explicit Wave(std::initializer_list<float> harmonics);
    float At(double cycles) const;
    const float* table() const { return mTable.data(); }  // one cycle plus a guard sample

  private:
    std::vector<float> mTable;
};

// A sine partial with an envelope: a smooth rise over `attack`, an exponential fall with time
// constant `decay` from the start, and, when `hold` >= 0, a faster release after `hold` seconds.
// `glide` bends the pitch toward freq * (1 + glide) with time constant `glideTime` (a water
// drop rises, a pop falls).
struct Tone {
    float start = 0;
    float freq = 440;
    float amp = 1;
    float attack = 0.002f;
    float decay = 0.5f;
    float hold = -1;
    float release = 0.1f;
    float glide = 0;
    float glideTime = 0.02f;
    float phase = 0;             // cycles
    const Wave* wave = nullptr;  // nullptr: a pure sine
};
// With `wrap`, what runs past the end of `out` goes on at its start: loops stay seamless.
void AddTone(Samples& out, const Tone& tone, bool wrap = false);

// White noise through optional filters, with the same envelope as Tone.
struct Noise {
    float start = 0;
    float amp = 1;
    float attack = 0.001f;
    float decay = 0.05f;
    float hold = -1;
    float release = 0.05f;
    float highPass = 0;  // Hz, 0 for none
    float lowPass = 0;   // Hz, 0 for none
    float band = 0;      // band-pass centre in Hz, 0 for none
    float q = 1;
};
void AddNoise(Samples& out, Rng& rng, const Noise& noise, bool wrap = false);

// Second-order filter sections (the audio-EQ cookbook forms).
class Biquad {
  public:
    static Biquad LowPass(float freq, float q = 0.7071f);
    static Biquad HighPass(float freq, float q = 0.7071f);
    static Biquad BandPass(float freq, float q);  // 0 dB at the centre
    float Process(float x) {
        float y = mB0 * x + mB1 * mX1 + mB2 * mX2 - mA1 * mY1 - mA2 * mY2;
        mX2 = mX1;
        mX1 = x;
        mY2 = mY1;
        mY1 = y;
        return y;
    }
    void Run(Samples& s) {
        for (float& x : s) x = Process(x);
    }

  private:
    float mB0 = 1, mB1 = 0, mB2 = 0, mA1 = 0, mA2 = 0;
    float mX1 = 0, mX2 = 0, mY1 = 0, mY2 = 0;
};

// A small room: parallel damped combs and series all-passes. It keeps its echoes from one call
// to the next, so a sound made block by block rings on across the blocks. `size` scales the
// room; `spread` (samples) detunes the room of a second channel from the first, for stereo.
class Room {
  public:
    explicit Room(float size = 1, int spread = 0);
    // The room's answer (the wet signal only) to one more input sample.
    float Process(float x);

  private:
    struct Line {
        std::vector<float> buf;
        int pos = 0;
        float store = 0;
    };
    std::vector<Line> mCombs, mPasses;
};

// Adds `wet` of a room to a whole sound. `circular` runs the loop twice and keeps the second
// pass, so the tail of the end rings on over the start.
void Reverb(Samples& s, float wet, float size, bool circular);

// Loudness of each family of sounds, as their loudest 400 ms in LUFS: the sounds of a family
// play equally loud whatever their shape and length, and a game's volume then scales them (a
// hit by its speed). Set against each other so a tap stands clear of the music.
constexpr float kInterfaceLufs = -19;  // taps, coins, wins and errors
constexpr float kImpactLufs = -21;     // things hitting things, popping and splashing, at full force
constexpr float kTunedLufs = -18;      // chime tubes and xylophone bars at an even strike
constexpr float kMusicLufs = -24;      // background music, integrated, at full volume

// Rounds off the sharpest peaks (a soft saturation; `drive` 0 leaves the sound alone): a snap of
// noise keeps its bite but no longer spends all its headroom on a few samples.
void Saturate(Samples& s, float drive);
// Scales so the loudest sample is `peak` (a silent buffer stays silent).
void Normalize(Samples& s, float peak);
// A one-shot: no DC, starts and ends at rest, the silent tail cut, loudest sample at `peak`.
void FinishOneShot(Samples& s, float peak);
// The same finish, levelled to `lufs` as the loudest 400 ms instead of by its peak (which stays
// under kMaxPeak). A sound still ringing at the end of its buffer logs an error: it would be
// faded out early rather than die away.
void FinishOneShotAt(Samples& s, float lufs);
// A loop: mean removed (keeps the seam), loudest sample at `peak`.
void FinishLoop(Samples& s, float peak);
// The same, levelled to `lufs` as its loudest 400 ms (peak under kMaxPeak).
void FinishLoopAt(Samples& s, float lufs);

}  // namespace engine::synth::dsp
