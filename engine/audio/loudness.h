// Loudness as listeners hear it: the K-weighted windows of ITU-R BS.1770, for levelling sounds.
#pragma once

#include <cstddef>
#include <vector>

namespace engine::synth::dsp {

// What a level of "silence" reads as, rather than minus infinity.
constexpr double kSilentLufs = -200;

// The K-weighted power of each frame of `frames` frames of `channels` interleaved channels at
// `rate` Hz (the channels summed, as BS.1770 does for left and right).
std::vector<double> KWeightedPower(const float* samples, size_t frames, int channels, int rate);

// The loudest `window` seconds of a sound in LUFS: 0.4 s is the momentary loudness, 3 s the
// short-term one. Silence pads a sound shorter than the window, so a click reads quieter than
// a held note of the same peak, as it sounds.
double MaxLoudness(const float* samples, size_t frames, int channels, int rate, float window = 0.4f);
double MaxLoudness(const std::vector<float>& mono, int rate, float window = 0.4f);

// Integrated loudness (400 ms blocks, 75% overlap, the absolute and relative gates): the level of
// a long programme such as music.
double IntegratedLoudness(const float* samples, size_t frames, int channels, int rate);

}  // namespace engine::synth::dsp
