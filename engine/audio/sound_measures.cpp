// The sound tests' measurements: an FFT for spectra, frame envelopes, Goertzel pitch, a speaker model.
#include "engine/audio/sound_measures.h"

#include <algorithm>
#include <complex>
#include <numbers>

#include "engine/audio/loudness.h"
#include "engine/audio/synth_dsp.h"

namespace engine::synth::measure {
namespace {
using Complex = std::complex<double>;

// Reduces sample vectors to figures that tests can compare, and keeps nothing between calls.
// Spectra go through an in-place radix-2 FFT that needs a power-of-two length, which BandLevels
// provides by zero padding. A Portrait pairs such a spectrum with an envelope, and TakeDistance
// compares two portraits curve by curve. Pitch and single-frequency power skip the FFT: they cut
// out a Hann-windowed slice and probe it with Goertzel at chosen frequencies.
void Fft(std::vector<Complex>& a) {
    const size_t n = a.size();
    // Bit-reversal order: j counts like i but carries from the top bit down, so for n = 8 it runs
    // 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass merges transforms of len / 2 into ones of len. The result is not scaled by n, so
    // powers taken from it mean something only as ratios.
    for (size_t len = 2; len <= n; len <<= 1) {
        Complex w(std::cos(2 * std::numbers::pi / len), -std::sin(2 * std::numbers::pi / len));
        for (size_t i = 0; i < n; i += len) {
            Complex u(1);
            for (size_t k = 0; k < len / 2; ++k, u *= w) {
                Complex x = a[i + k], y = a[i + k + len / 2] * u;
                a[i + k] = x + y;
                a[i + k + len / 2] = x - y;
            }
        }
    }
}

size_t Index(int rate, float seconds) {
    return (size_t)std::max(0L, std::lround(seconds * rate));
}

// RMS difference of two level curves where either is within `range` dB of its top: a few bands
// or moments far apart count for more than many a little apart, as they do to the ear.
double CurveDistance(std::vector<double> a, std::vector<double> b, double range) {
    size_t n = std::max(a.size(), b.size());
    // The shorter curve is padded with near silence, so a sound that stops early differs from one
    // that rings on.
    a.resize(n, -100);
    b.resize(n, -100);
    double topA = *std::max_element(a.begin(), a.end()), topB = *std::max_element(b.begin(), b.end());
    double sum = 0;
    int count = 0;
    for (size_t i = 0; i < n; ++i) {
        // Both curves are measured from their own top and floored at -range: with a range of 40,
        // levels 3 and 50 dB down count as 37 apart, not 47.
        double x = std::max(a[i] - topA, -range), y = std::max(b[i] - topB, -range);
        // Points at the floor in both curves are left out, or shared silence would dilute the
        // mean.
        if (x <= -range && y <= -range) continue;
        sum += (x - y) * (x - y);
        ++count;
    }
    return count ? std::sqrt(sum / count) : 0;
}
}  // namespace

std::vector<double> BandLevels(const Samples& s, int rate, int bandsPerOctave, float seconds) {
    size_t len = seconds > 0 ? std::min(s.size(), Index(rate, seconds)) : s.size();
    size_t n = 1;
    while (n < len) n <<= 1;
    std::vector<Complex> a(n);
    for (size_t i = 0; i < len; ++i) a[i] = s[i];
    Fft(a);
    double total = 0;
    // Bin 0 is skipped, so a constant offset does not count as power.
    for (size_t k = 1; k < n / 2; ++k) total += std::norm(a[k]);
    std::vector<double> levels;
    const double step = std::pow(2.0, 1.0 / bandsPerOctave);
    for (double lo = 63; lo < 16000; lo *= step) {
        // Rounding both edges up gives a bin on a shared edge to one band only. A band narrower
        // than the bin spacing can hold none: with n = 1024 at 44100 Hz, the 1/12-octave band from
        // 63 Hz gets k0 = k1 = 2 and reads -100.
        size_t k0 = (size_t)std::ceil(lo * n / rate), k1 = (size_t)std::ceil(lo * step * n / rate);
        double p = 0;
        for (size_t k = k0; k < k1 && k < n / 2; ++k) p += std::norm(a[k]);
        levels.push_back(p > 0 && total > 0 ? 10 * std::log10(p / total) : -100);
    }
    return levels;
}

std::vector<double> Envelope(const Samples& s, int rate, float frame) {
    // At least one sample per frame, or the loop below would never advance.
    size_t w = std::max<size_t>(1, Index(rate, frame));
    std::vector<double> out;
    for (size_t at = 0; at < s.size(); at += w) {
        double e = 0;
        size_t end = std::min(s.size(), at + w);
        for (size_t i = at; i < end; ++i) e += (double)s[i] * s[i];
        // A cut-off last frame is still divided by the full w, as if silence filled it: half a
        // frame of a steady tone reads 3 dB low. The 1e-20 keeps the logarithm finite, flooring
        // silence at -200 dB.
        out.push_back(10 * std::log10(e / (double)w + 1e-20));
    }
    double top = out.empty() ? 0 : *std::max_element(out.begin(), out.end());
    for (double& x : out) x -= top;
    return out;
}

Portrait PortraitOf(const Samples& s, int rate) {
    return {BandLevels(s, rate, 12, 2), Envelope(s, rate)};
}

double TakeDistance(const Portrait& a, const Portrait& b) {
    // Taking the larger keeps a difference in timing alone from being averaged away by matching
    // spectra.
    return std::max(CurveDistance(a.spectrum, b.spectrum, 40), CurveDistance(a.envelope, b.envelope, 40));
}

double TakeDistance(const Samples& a, const Samples& b, int rate) {
    return TakeDistance(PortraitOf(a, rate), PortraitOf(b, rate));
}

double Rms(const Samples& s, int rate, float from, float length) {
    // Both ends are clamped to the sound, so a span running past its end is averaged over the
    // samples that exist.
    size_t i0 = std::min(s.size(), Index(rate, from)), i1 = std::min(s.size(), Index(rate, from + length));
    if (i1 <= i0) return 0;
    double e = 0;
    for (size_t i = i0; i < i1; ++i) e += (double)s[i] * s[i];
    return std::sqrt(e / (double)(i1 - i0));
}

namespace {
// [from, from + length) seconds of `s` under a Hann window, ready for Goertzel.
std::vector<double> Windowed(const Samples& s, int rate, float from, float length) {
    size_t i0 = std::min(s.size(), Index(rate, from)), i1 = std::min(s.size(), Index(rate, from + length));
    std::vector<double> out(i1 > i0 ? i1 - i0 : 0);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = s[i0 + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * (double)i / (double)out.size()));
    return out;
}
// The squared magnitude at one frequency, which need not fall on an FFT bin. It grows with the
// slice's length, so compare only slices of equal length.
double Goertzel(const std::vector<double>& x, int rate, double freq) {
    const double k = 2 * std::cos(2 * std::numbers::pi * freq / rate);
    double q1 = 0, q2 = 0;
    for (double v : x) {
        double q0 = v + k * q1 - q2;
        q2 = q1;
        q1 = q0;
    }
    return q1 * q1 + q2 * q2 - k * q1 * q2;
}
}  // namespace

double PowerAt(const Samples& s, int rate, double freq, float from, float length) {
    return Goertzel(Windowed(s, rate, from, length), rate, freq);
}

double PeakFrequency(const Samples& s, int rate, double near, double cents, float from, float length) {
    const std::vector<double> x = Windowed(s, rate, from, length);
    // Probes at an offset in cents from `near`; 1200 cents double the frequency. The windowed
    // slice is shared by all probes.
    auto at = [&](double c) { return Goertzel(x, rate, near * std::pow(2.0, c / 1200)); };
    // A coarse scan finds the peak's lobe (a Hann lobe is far wider than the step), then a
    // golden-section search narrows it down.
    const double step = 4;
    // Starting below zero lets the first probe win even on silence, where every power is 0.
    double best = -cents, bestPower = -1;
    for (double c = -cents; c <= cents; c += step) {
        double p = at(c);
        if (p > bestPower) bestPower = p, best = c;
    }
    double lo = best - step, hi = best + step;
    const double g = (std::sqrt(5.0) - 1) / 2;
    // Each round keeps 0.618 of the bracket, so 24 rounds shrink its 8 cents to under 0.0001. This
    // relies on the bracket holding a single peak.
    for (int i = 0; i < 24; ++i) {
        double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
        if (at(m1) < at(m2))
            lo = m1;
        else
            hi = m2;
    }
    return near * std::pow(2.0, (lo + hi) / 2 / 1200);
}

double SmallSpeakerLoss(const Samples& s, int rate) {
    // 24 dB an octave below 300 Hz: what a 15 mm driver in a phone gives back of the bass.
    Samples small = s;
    // Each second-order filter falls 12 dB an octave, so two in series give the 24. They carry
    // state from sample to sample and must see the sound in order.
    dsp::Biquad a = dsp::Biquad::HighPass(300), b = dsp::Biquad::HighPass(300);
    for (float& x : small) x = b.Process(a.Process(x));
    return dsp::MaxLoudness(s, rate) - dsp::MaxLoudness(small, rate);
}

}  // namespace engine::synth::measure
