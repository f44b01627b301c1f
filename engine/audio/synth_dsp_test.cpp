// The loop machinery of the recipes: sounds wrapped round a loop equal the loop played forever.
#include "engine/audio/synth_dsp.h"

#include <gtest/gtest.h>

using namespace engine::synth;
using namespace engine::synth::dsp;

namespace {

// What a loop of `n` samples sounds like once it has been going for a while: every pass adds
// what earlier passes left ringing.
Samples Folded(const Samples& longForm, size_t n) {
    Samples out(n, 0.0f);
    for (size_t i = 0; i < longForm.size(); ++i) out[i % n] += longForm[i];
    return out;
}

TEST(SynthDspTest, SoundsPastTheEndOfALoopGoOnAtItsStart) {
    const size_t n = ToSamples(0.5f);
    struct Case {
        const char* what;
        float start;
    };
    // Near the end, at the very start, and a little before the start (a note played early).
    const Case cases[] = {{"near the end", 0.45f}, {"at the start", 0}, {"early", -0.01f}};
    for (const Case& c : cases) {
        // Both ring on for several passes of the loop.
        Tone tone{.start = c.start, .freq = 523.25f, .amp = 0.5f, .decay = 0.2f, .glide = 0.1f};
        Noise noise{.start = c.start, .amp = 0.3f, .decay = 0.15f, .band = 900, .q = 2};
        // The long form starts one loop later, so "early" is inside it too.
        Tone longTone = tone;
        Noise longNoise = noise;
        longTone.start += 0.5f;
        longNoise.start += 0.5f;

        Samples loop(n, 0.0f), longForm(8 * n, 0.0f);
        Rng a(7), b(7);
        AddTone(loop, tone, true);
        AddNoise(loop, a, noise, true);
        AddTone(longForm, longTone);
        AddNoise(longForm, b, longNoise);
        Samples expected = Folded(longForm, n);
        for (size_t i = 0; i < n; ++i) ASSERT_NEAR(loop[i], expected[i], 1e-5f) << c.what << " at " << i;
    }
}

TEST(SynthDspTest, ASoundMadeInBlocksIsTheSoundMadeWhole) {
    // Music is made a block at a time: a note begun in an earlier block is picked up where it
    // is (phase, envelope, glide, the noise of its strike), so the blocks join into one sound.
    const int block = 1000, blocks = 6;
    Tone tones[] = {
        {.start = 0.003f, .freq = 523.25f, .amp = 0.5f, .attack = 0.01f, .decay = 0.05f, .hold = 0.06f},
        {.start = 0.011f, .freq = 300, .amp = 0.4f, .decay = 0.04f, .glide = 0.5f, .glideTime = 0.01f}};
    Noise noise{.start = 0.02f, .amp = 0.3f, .decay = 0.01f, .band = 2000, .q = 2};
    Samples whole(block * blocks, 0.0f);
    Rng a(11);
    for (const Tone& t : tones) AddTone(whole, t);
    AddNoise(whole, a, noise);
    for (int b = 0; b < blocks; ++b) {
        Samples part(block, 0.0f);
        const float shift = (float)(b * block) / kRate;
        for (Tone t : tones) {
            t.start -= shift;
            AddTone(part, t);
        }
        Rng r(11);  // each block draws the burst's noise afresh from its own seed
        Noise n = noise;
        n.start -= shift;
        AddNoise(part, r, n);
        for (int i = 0; i < block; ++i)
            ASSERT_NEAR(part[i], whole[b * block + i], 2e-5f) << "block " << b << " at " << i;
    }
}

TEST(SynthDspTest, CircularReverbIsTheSteadyStateOfTheLoop) {
    const size_t n = ToSamples(1.5f);
    Samples loop(n, 0.0f);
    Rng rng(3);
    AddTone(loop, {.start = 1.2f, .freq = 440, .amp = 0.5f, .decay = 0.3f}, true);
    AddNoise(loop, rng, {.start = 0.3f, .amp = 0.4f, .decay = 0.05f}, true);

    Samples repeated;
    for (int k = 0; k < 6; ++k) repeated.insert(repeated.end(), loop.begin(), loop.end());
    Reverb(repeated, 0.4f, 1.0f, false);
    Reverb(loop, 0.4f, 1.0f, true);
    // The last pass of a long run is what the loop settles to.
    for (size_t i = 0; i < n; ++i) ASSERT_NEAR(loop[i], repeated[5 * n + i], 1e-4f) << i;
}

}  // namespace
