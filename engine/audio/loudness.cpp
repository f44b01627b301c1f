// The BS.1770 loudness meter: the two K-weighting filters at any rate, sliding and gated windows.
#include "engine/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth::dsp {
namespace {
// A biquad in double: the meter adds up millions of small squares.
struct Section {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Process(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The head's acoustic effect (a +4 dB shelf above about 1.5 kHz) and the ear's weak bass (a
// high-pass near 38 Hz), from the analogue prototypes of the standard's 48 kHz coefficients.
Section Shelf(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(std::numbers::pi * f0 / rate);
    double vh = std::pow(10.0, gain / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}
Section HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(std::numbers::pi * f0 / rate);
    double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Lufs(double meanSquare) {
    return meanSquare > 1e-20 ? -0.691 + 10 * std::log10(meanSquare) : kSilentLufs;
}
}  // namespace

std::vector<double> KWeightedPower(const float* samples, size_t frames, int channels, int rate) {
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < channels; ++c) {
        Section shelf = Shelf(rate), high = HighPass(rate);
        for (size_t i = 0; i < frames; ++i) {
            double y = high.Process(shelf.Process(samples[i * channels + c]));
            power[i] += y * y;
        }
    }
    return power;
}

double MaxLoudness(const float* samples, size_t frames, int channels, int rate, float window) {
    std::vector<double> power = KWeightedPower(samples, frames, channels, rate);
    const size_t w = std::max<size_t>(1, (size_t)std::lround(window * rate));
    // A running sum over every window that overlaps the sound, the ones hanging off either end too.
    double sum = 0, best = 0;
    for (size_t i = 0; i < frames + w; ++i) {
        if (i < frames) sum += power[i];
        if (i >= w) sum -= power[i - w];
        best = std::max(best, sum);
    }
    return Lufs(best / (double)w);
}

double MaxLoudness(const std::vector<float>& mono, int rate, float window) {
    return MaxLoudness(mono.data(), mono.size(), 1, rate, window);
}

double IntegratedLoudness(const float* samples, size_t frames, int channels, int rate) {
    std::vector<double> power = KWeightedPower(samples, frames, channels, rate);
    const size_t block = (size_t)std::lround(0.4 * rate), hop = block / 4;
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= frames; at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + block; ++i) sum += power[i];
        blocks.push_back(sum / (double)block);
    }
    auto gatedMean = [&](double threshold) {
        double sum = 0;
        int n = 0;
        for (double b : blocks)
            if (Lufs(b) > threshold) sum += b, ++n;
        return n ? sum / n : 0.0;
    };
    double relative = Lufs(gatedMean(-70)) - 10;
    return Lufs(gatedMean(std::max(relative, -70.0)));
}

}  // namespace engine::synth::dsp
