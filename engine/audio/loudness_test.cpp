// The loudness meter against the reference points of BS.1770: tones, bursts and gated silence.
#include "engine/audio/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace engine::synth::dsp;

namespace {

constexpr int kRate = 44100;

std::vector<float> Tone(double freq, float amp, float seconds, int channels = 1) {
    std::vector<float> s((size_t)(seconds * kRate) * channels);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amp * (float)std::sin(2 * std::numbers::pi * freq * (double)(i / channels) / kRate);
    return s;
}

TEST(LoudnessTest, TonesReadAsTheStandardSays) {
    // A full-scale 997 Hz sine in one channel is -3.01 LUFS. Against 1 kHz the weighting lifts
    // the top by 3.3 dB (its shelf of +4 dB, less the 0.7 dB it already gives 1 kHz), takes
    // 1.9 dB off 100 Hz and 14 dB off 20 Hz.
    struct Case {
        double freq;
        float amp;
        double lufs;
        double tolerance;
    };
    const Case cases[] = {
        {997, 1, -3.01, 0.05},       {997, 0.1f, -23.01, 0.05},  {10000, 1, -3.01 + 3.3, 0.1},
        {100, 1, -3.01 - 1.85, 0.1}, {20, 1, -3.01 - 14.0, 0.3},
    };
    for (const Case& c : cases) {
        auto s = Tone(c.freq, c.amp, 3);
        EXPECT_NEAR(IntegratedLoudness(s.data(), s.size(), 1, kRate), c.lufs, c.tolerance) << c.freq;
        EXPECT_NEAR(MaxLoudness(s, kRate), c.lufs, c.tolerance) << c.freq;
    }
    // Two channels add their power: the same tone in both is 3 dB louder.
    auto stereo = Tone(997, 1, 3, 2);
    EXPECT_NEAR(IntegratedLoudness(stereo.data(), stereo.size() / 2, 2, kRate), 0.0, 0.05);
}

TEST(LoudnessTest, ShortSoundsAndSilenceCountAsTheyAreHeard) {
    // A 50 ms burst fills an eighth of the 400 ms window: 9 dB below the held tone.
    auto held = Tone(997, 0.5f, 1);
    auto burst = Tone(997, 0.5f, 0.05f);
    EXPECT_NEAR(MaxLoudness(held, kRate) - MaxLoudness(burst, kRate), 9.03, 0.1);
    // The 3 s window sees a one-second tone as a third of its length.
    EXPECT_NEAR(MaxLoudness(held, kRate) - MaxLoudness(held, kRate, 3), 4.77, 0.1);
    // Integrated loudness gates out the silence after a phrase: what is left is the tone (-9.03)
    // and the three blocks half over its end (-0.17 dB on the mean).
    auto phrase = Tone(997, 0.5f, 4);
    phrase.resize(phrase.size() * 2, 0.0f);
    EXPECT_NEAR(IntegratedLoudness(phrase.data(), phrase.size(), 1, kRate), -9.03 - 0.17, 0.03);
    std::vector<float> silence(kRate, 0.0f);
    EXPECT_EQ(MaxLoudness(silence, kRate), kSilentLufs);
    EXPECT_EQ(IntegratedLoudness(silence.data(), silence.size(), 1, kRate), kSilentLufs);
}

}  // namespace
