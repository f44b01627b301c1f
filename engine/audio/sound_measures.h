// Measurements the sound tests make on rendered samples: spectra, envelopes, pitch, take distances.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::synth::measure {

using Samples = std::vector<float>;

// Levels in dB of `bandsPerOctave` bands from 63 Hz up to 16 kHz, each relative to the whole
// sound's power, over the first `seconds` (0: all of it). Empty bands read -100.
std::vector<double> BandLevels(const Samples& s, int rate, int bandsPerOctave, float seconds = 0);
// The level in dB (relative to the loudest frame) of each `frame`-second slice.
std::vector<double> Envelope(const Samples& s, int rate, float frame = 0.01f);
// A take summed up for comparing with others: its 1/12-octave spectrum over the first two
// seconds and its envelope in 10 ms frames.
struct Portrait {
    std::vector<double> spectrum, envelope;
};
Portrait PortraitOf(const Samples& s, int rate);
// How far apart two takes of a sound are, in dB: the larger of the RMS differences of their
// spectra and of their envelopes, each over the parts within 40 dB of the loudest, with the
// overall level taken out (a take that is only louder is the same sound).
double TakeDistance(const Portrait& a, const Portrait& b);
double TakeDistance(const Samples& a, const Samples& b, int rate);

// RMS over [from, from + length) seconds, as a plain ratio.
double Rms(const Samples& s, int rate, float from, float length);
// The frequency of the strongest peak within `cents` of `near`, over [from, from + length)
// seconds, found to a fraction of a cent (Hann window, then a fine search of the peak).
double PeakFrequency(const Samples& s, int rate, double near, double cents, float from, float length);
// Power of one frequency over [from, from + length) seconds (Goertzel, Hann window).
double PowerAt(const Samples& s, int rate, double freq, float from, float length);

// How many dB quieter a sound gets through a small phone or TV-box speaker (nothing below about
// 300 Hz): the loudest 400 ms before and after a steep high-pass.
double SmallSpeakerLoss(const Samples& s, int rate);

inline double Db(double ratio) {
    return ratio > 1e-12 ? 20 * std::log10(ratio) : -240;
}

}  // namespace engine::synth::measure
