// Looping recipes: the spinner's whirr, made so its loop point is just another sample.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/audio/synth_instruments.h"
#include "engine/audio/synth_recipes.h"

namespace engine::synth::recipes {
using namespace dsp;

namespace {
// A band-pass whose centre may move while it runs (the topology-preserving state-variable form,
// stable however fast it is swept).
class SweptBand {
  public:
    explicit SweptBand(float q) : mK(1 / q) {}
    void SetCentre(float centre) {
        float g = std::tan(std::numbers::pi_v<float> * std::min(centre, kRate * 0.45f) / kRate);
        mA1 = 1 / (1 + g * (g + mK));
        mA2 = g * mA1;
        mA3 = g * mA2;
    }
    float Process(float x) {
        float v3 = x - mIc2;
        float v1 = mA1 * mIc1 + mA2 * v3;
        float v2 = mIc2 + mA2 * mIc1 + mA3 * v3;
        mIc1 = 2 * v1 - mIc1;
        mIc2 = 2 * v2 - mIc2;
        return v1 * mK;  // 0 dB at the centre
    }

  private:
    float mK, mA1 = 0, mA2 = 0, mA3 = 0, mIc1 = 0, mIc2 = 0;
};
}  // namespace

Samples Spin(int variant) {
    // A ball-bearing spinner at full speed. No pure tones: air torn by the three arms (a whoosh
    // whose colour rises as each arm sweeps past), the bearing's fine hiss fluttering with its
    // balls and a faint rumble of the body, all noise shaped by the rotation. The toy's pitch
    // speeds the whole of it up or slows it down together, as a real spinner sounds.
    // Six seconds of noise that never repeats inside the loop; the rotation wanders a little
    // around ten arm passes a second and comes back to its phase at the end, and every filter
    // runs round the loop twice, so the loop joins without a seam.
    Rng rng(Seed("spin", variant));
    const float seconds = 6;
    Samples s = Silence(seconds);
    const int n = (int)s.size();
    Samples air(n), bearing(n), body(n);
    for (int i = 0; i < n; ++i) {
        air[i] = rng.Signed();
        bearing[i] = rng.Signed();
        body[i] = rng.Signed();
    }
    const int passes = 60;  // arm passes in the loop
    const float wobble[2] = {rng.Range(0.2f, 0.45f), rng.Range(0.1f, 0.3f)};
    const float wobblePhase = rng.Unit();
    SweptBand whoosh(1.4f);
    Biquad hiss = Biquad::BandPass(5200, 0.9f), rumble = Biquad::BandPass(260, 0.8f);
    // The rotation's shapes, once for both passes: how far into an arm's sweep, the balls'
    // flutter (seven of them, rolling at about 0.4 of the spin, itself a third of the arms),
    // the body's turn.
    Samples sweep(n), flutter(n), turn(n);
    for (int i = 0; i < n; ++i) {
        double t = (double)i / n;  // 0..1 round the loop
        double arms = passes * t + wobble[0] * Sine(2 * t) + wobble[1] * Sine(3 * t + wobblePhase);
        float x = 0.5f - 0.5f * Sine(arms + 0.25);
        sweep[i] = x * x;
        flutter[i] = 0.75f + 0.25f * Sine(arms * 7 * 0.4 / 3);
        turn[i] = 0.7f + 0.3f * Sine(arms / 3);
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            if (i % 8 == 0) whoosh.SetCentre(700 + 1500 * sweep[i]);  // smooth enough at 5 kHz
            float a = whoosh.Process(air[i]) * (0.25f + 0.75f * sweep[i]);
            float b = hiss.Process(bearing[i]) * 0.22f * flutter[i];
            float c = rumble.Process(body[i]) * 0.35f * turn[i];
            if (pass == 1) s[i] = a + b + c;
        }
    FinishLoopAt(s, kImpactLufs);
    return s;
}

}  // namespace engine::synth::recipes
