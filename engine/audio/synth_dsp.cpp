// Sound-recipe building blocks: oscillators, envelopes, filters, reverb and the finishing passes.
#include "engine/audio/synth_dsp.h"

#include <algorithm>
#include <array>
#include <climits>
#include <numbers>

#include "engine/audio/loudness.h"
#include "engine/core/log.h"

namespace engine::synth::dsp {
namespace {
constexpr int kTableSize = 4096;

const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[i] = (float)std::sin(2 * std::numbers::pi * i / kTableSize);
        return t;
    }();
    return table;
}

// Walks an envelope one sample at a time with multiplications only.
class Envelope {
  public:
    Envelope(float attack, float decay, float hold, float release)
        : mAttack(std::max(1, ToSamples(attack))),
          mHold(hold >= 0 ? ToSamples(hold) : INT_MAX),
          mDecayK(std::exp(-1.0f / (std::max(decay, 1e-4f) * kRate))),
          mReleaseK(std::exp(-1.0f / (std::max(release, 1e-4f) * kRate))) {}
    float Next() {
        float a = 1;
        if (mI < mAttack) {
            float x = (float)mI / (float)mAttack;
            a = x * x * (3 - 2 * x);
        }
        float v = a * mDecay * mRelease;
        mDecay *= mDecayK;
        if (mI >= mHold) mRelease *= mReleaseK;
        ++mI;
        return v;
    }
    // As `count` calls of Next() would leave it, without walking there: a sound that began
    // before the buffer being written is picked up where it is.
    void Skip(int count) {
        long releaseSteps = std::max(0L, (long)mI + count - std::max(mI, mHold));
        mDecay = (float)(mDecay * std::pow((double)mDecayK, count));
        mRelease = (float)(mRelease * std::pow((double)mReleaseK, (double)releaseSteps));
        mI += count;
    }
    // Below -80 dB after the rise: nothing more to hear. Asked every few samples only.
    bool done() const { return mI > mAttack && mDecay * mRelease < 1e-4f; }

  private:
    int mI = 0, mAttack, mHold;
    float mDecayK, mReleaseK;
    float mDecay = 1, mRelease = 1;
};

// Phase as a 32-bit fraction of a cycle: wraps for free, and the top bits index the table.
constexpr int kTableBits = 12;
static_assert(1 << kTableBits == kTableSize);
inline float TableRead(const float* t, uint32_t phase) {
    uint32_t i = phase >> (32 - kTableBits);
    float frac = (float)(phase & ((1u << (32 - kTableBits)) - 1)) * (1.0f / (float)(1u << (32 - kTableBits)));
    return t[i] + (t[i + 1] - t[i]) * frac;
}
inline uint32_t PhaseStep(double freq) {
    double cycles = freq / kRate;
    cycles -= std::floor(cycles);
    return (uint32_t)(cycles * 4294967296.0);
}

// The sample positions a sound starting at `start` may write: to the end of the buffer, or
// round and round it when wrapping (a sound longer than the loop overlaps itself, as it would
// when the loop plays on; kMaxPasses only stops a sound that never decays). A sound that began
// before the buffer (not wrapping) is `skip` samples in at its first sample.
struct Span {
    int start, count, skip;
};
Span SpanFor(const Samples& out, float startSeconds, bool wrap) {
    int n = (int)out.size();
    if (n == 0) return {0, 0, 0};
    int start = ToSamples(startSeconds);
    constexpr int kMaxPasses = 16;
    if (wrap) return {((start % n) + n) % n, (int)std::min<long>((long)n * kMaxPasses, INT_MAX), 0};
    if (start < 0) return {0, n, -start};
    return {start, std::max(0, n - start), 0};
}
}  // namespace

uint32_t Rng::Next() {
    // xorshift64*: fast, good enough for noise and small choices, identical everywhere.
    mState ^= mState >> 12;
    mState ^= mState << 25;
    mState ^= mState >> 27;
    return (uint32_t)((mState * 0x2545F4914F6CDD1Dull) >> 32);
}

uint64_t Seed(std::string_view recipe, int variant) {
    uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    for (unsigned char c : recipe) h = (h ^ c) * 0x100000001b3ull;
    h ^= (uint64_t)(uint32_t)variant * 0x9e3779b97f4a7c15ull;
    return h * 0xff51afd7ed558ccdull;
}

float TakeSpread(int variant, int dimension) {
    // The R3 sequence: steps of the powers of 1/phi3, the root of x^4 = x + 1.
    constexpr double kAlpha[3] = {0.8191725133961645, 0.6710436067037893, 0.5497004779019703};
    double x = 0.5 + kAlpha[std::clamp(dimension, 0, 2)] * (double)(unsigned)variant;
    return (float)(x - std::floor(x));
}

float Sine(double cycles) {
    double f = cycles - std::floor(cycles);
    return TableRead(SineTable().data(), (uint32_t)(f * 4294967296.0));
}

Wave::Wave(std::initializer_list<float> harmonics) : mTable(kTableSize + 1) {
    for (int i = 0; i <= kTableSize; ++i) {
        double x = 0;
        int h = 1;
        for (float a : harmonics) x += a * std::sin(2 * std::numbers::pi * h++ * i / kTableSize);
        mTable[i] = (float)x;
    }
}

float Wave::At(double cycles) const {
    double f = cycles - std::floor(cycles);
    return TableRead(mTable.data(), (uint32_t)(f * 4294967296.0));
}

void AddTone(Samples& out, const Tone& tone, bool wrap) {
    Span span = SpanFor(out, tone.start, wrap);
    const int n = (int)out.size();
    const float* table = tone.wave ? tone.wave->table() : SineTable().data();
    Envelope env(tone.attack, tone.decay, tone.hold, tone.release);
    uint32_t phase = (uint32_t)((tone.phase - std::floor(tone.phase)) * 4294967296.0);
    const uint32_t step = PhaseStep(tone.freq);
    const bool gliding = tone.glide != 0;
    const float glideK = std::exp(-1.0f / (std::max(tone.glideTime, 1e-4f) * kRate));
    float g = 1;
    if (span.skip > 0) {
        env.Skip(span.skip);
        if (gliding) {
            for (int i = 0; i < span.skip; ++i) {
                phase += PhaseStep(tone.freq * (1 + tone.glide * (1 - g)));
                g *= glideK;
            }
        } else {
            phase += step * (uint32_t)span.skip;  // wraps as the sample-by-sample sum does
        }
    }
    int idx = span.start;
    for (int i = 0; i < span.count; ++i) {
        if ((i & 63) == 0 && env.done()) break;
        out[idx] += tone.amp * env.Next() * TableRead(table, phase);
        if (++idx == n) idx = 0;
        if (gliding) {
            phase += PhaseStep(tone.freq * (1 + tone.glide * (1 - g)));
            g *= glideK;
        } else {
            phase += step;
        }
    }
}

void AddNoise(Samples& out, Rng& rng, const Noise& noise, bool wrap) {
    Span span = SpanFor(out, noise.start, wrap);
    const int n = (int)out.size();
    Envelope env(noise.attack, noise.decay, noise.hold, noise.release);
    Biquad band = noise.band > 0 ? Biquad::BandPass(noise.band, noise.q) : Biquad();
    Biquad high = noise.highPass > 0 ? Biquad::HighPass(noise.highPass) : Biquad();
    Biquad low = noise.lowPass > 0 ? Biquad::LowPass(noise.lowPass) : Biquad();
    // Noise has no shortcut: draw and filter what was already played, so a burst cut in two
    // by a buffer boundary joins up.
    for (int i = 0; i < span.skip; ++i) {
        if ((i & 63) == 0 && env.done()) return;
        low.Process(high.Process(band.Process(rng.Signed())));
        env.Next();
    }
    int idx = span.start;
    for (int i = 0; i < span.count; ++i) {
        if ((i & 63) == 0 && env.done()) break;
        float x = low.Process(high.Process(band.Process(rng.Signed())));
        out[idx] += noise.amp * env.Next() * x;
        if (++idx == n) idx = 0;
    }
}

namespace {
struct Coefficients {
    float w, cw, alpha;
};
Coefficients Prepare(float freq, float q) {
    float f = std::clamp(freq, 10.0f, kRate * 0.45f);
    float w = 2 * std::numbers::pi_v<float> * f / kRate;
    return {w, std::cos(w), std::sin(w) / (2 * std::max(q, 0.05f))};
}
}  // namespace

Biquad Biquad::LowPass(float freq, float q) {
    auto [w, cw, alpha] = Prepare(freq, q);
    float a0 = 1 + alpha;
    Biquad b;
    b.mB0 = (1 - cw) / 2 / a0;
    b.mB1 = (1 - cw) / a0;
    b.mB2 = b.mB0;
    b.mA1 = -2 * cw / a0;
    b.mA2 = (1 - alpha) / a0;
    return b;
}

Biquad Biquad::HighPass(float freq, float q) {
    auto [w, cw, alpha] = Prepare(freq, q);
    float a0 = 1 + alpha;
    Biquad b;
    b.mB0 = (1 + cw) / 2 / a0;
    b.mB1 = -(1 + cw) / a0;
    b.mB2 = b.mB0;
    b.mA1 = -2 * cw / a0;
    b.mA2 = (1 - alpha) / a0;
    return b;
}

Biquad Biquad::BandPass(float freq, float q) {
    auto [w, cw, alpha] = Prepare(freq, q);
    float a0 = 1 + alpha;
    Biquad b;
    b.mB0 = alpha / a0;
    b.mB1 = 0;
    b.mB2 = -alpha / a0;
    b.mA1 = -2 * cw / a0;
    b.mA2 = (1 - alpha) / a0;
    return b;
}

Room::Room(float size, int spread) {
    // Mutually prime delays (the classic small-room tunings at 44.1 kHz) keep the echoes from
    // lining up into a metallic ring; `spread` detunes a second channel's room from the first.
    constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
    constexpr int kAllPasses[] = {556, 441, 341};
    for (int d : kCombs)
        mCombs.push_back({std::vector<float>(std::max(1, (int)((d + spread) * size)), 0.0f)});
    for (int d : kAllPasses)
        mPasses.push_back({std::vector<float>(std::max(1, (int)((d + spread) * size)), 0.0f)});
}

float Room::Process(float in) {
    const float feedback = 0.82f, damp = 0.3f;
    float x = in * 0.15f;
    float acc = 0;
    for (auto& c : mCombs) {
        float y = c.buf[c.pos];
        c.store = y * (1 - damp) + c.store * damp;
        c.buf[c.pos] = x + c.store * feedback;
        if (++c.pos == (int)c.buf.size()) c.pos = 0;
        acc += y;
    }
    for (auto& a : mPasses) {
        float b = a.buf[a.pos];
        a.buf[a.pos] = acc + b * 0.5f;
        if (++a.pos == (int)a.buf.size()) a.pos = 0;
        acc = b - acc;
    }
    return acc;
}

void Reverb(Samples& s, float wet, float size, bool circular) {
    if (s.empty()) return;
    Room room(size);
    const size_t n = s.size();
    // The room forgets in about a second; warming it on the loop's last few seconds leaves the
    // same state as a whole extra pass, at a fraction of the work.
    if (circular)
        for (size_t i = n - std::min(n, (size_t)ToSamples(4.0f)); i < n; ++i) room.Process(s[i]);
    for (float& x : s) x += wet * room.Process(x);
}

void Saturate(Samples& s, float drive) {
    if (drive <= 0) return;
    float m = 0;
    for (float x : s) m = std::max(m, std::abs(x));
    if (m <= 0) return;
    // tanh on the sound scaled to peak 1, so the amount of rounding does not depend on its level.
    const float k = drive / m, back = m / std::tanh(drive);
    for (float& x : s) x = std::tanh(x * k) * back;
}

void Normalize(Samples& s, float peak) {
    float m = 0;
    for (float x : s) m = std::max(m, std::abs(x));
    if (m <= 0) return;
    float k = peak / m;
    for (float& x : s) x *= k;
}

namespace {
// The common part of finishing a one-shot; false when it was still ringing at the buffer's end.
bool Finish(Samples& s) {
    // DC blocker (a zero at DC, pole at ~10 Hz): the noise and glides leave a little offset.
    float prevX = 0, prevY = 0;
    for (float& x : s) {
        float y = x - prevX + 0.9986f * prevY;
        prevX = x;
        prevY = y;
        x = y;
    }
    float m = 0;
    for (float x : s) m = std::max(m, std::abs(x));
    if (m <= 0) return true;
    // Cut the tail below -60 dB; keep a little so the fade has something to shape.
    const size_t keep = (size_t)ToSamples(0.01f);
    size_t last = s.size();
    while (last > 0 && std::abs(s[last - 1]) < m * 1e-3f) --last;
    bool diedAway = last + keep <= s.size();
    s.resize(std::min(s.size(), last + keep));
    const int fadeIn = std::min<int>(32, (int)s.size());
    for (int i = 0; i < fadeIn; ++i) s[i] *= (float)i / fadeIn;
    const int fadeOut = std::min<int>(ToSamples(0.006f), (int)s.size());
    for (int i = 0; i < fadeOut; ++i)  // i counts back from the last sample, which ends at 0
        s[s.size() - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * (float)i / (float)fadeOut);
    return diedAway;
}
}  // namespace

void FinishOneShot(Samples& s, float peak) {
    Finish(s);
    Normalize(s, peak);
}

namespace {
void Level(Samples& s, float lufs) {
    double level = MaxLoudness(s, kSampleRate);
    if (level <= kSilentLufs) return;
    float gain = (float)std::pow(10.0, (lufs - level) / 20);
    float m = 0;
    for (float x : s) m = std::max(m, std::abs(x));
    // A sound too spiky to reach its level under the ceiling stays a little quieter; the
    // family tests see that.
    gain = std::min(gain, kMaxPeak * 0.98f / m);
    for (float& x : s) x *= gain;
}
}  // namespace

void FinishOneShotAt(Samples& s, float lufs) {
    if (!Finish(s))
        Log::Error(Str("synth: a ", s.size() / kRate,
                       " s sound is still ringing at the end of its buffer; give it a longer one"));
    Level(s, lufs);
}

void FinishLoop(Samples& s, float peak) {
    if (s.empty()) return;
    double sum = 0;
    for (float x : s) sum += x;
    float mean = (float)(sum / s.size());
    for (float& x : s) x -= mean;
    Normalize(s, peak);
}

void FinishLoopAt(Samples& s, float lufs) {
    FinishLoop(s, 1);
    Level(s, lufs);
}

}  // namespace engine::synth::dsp
