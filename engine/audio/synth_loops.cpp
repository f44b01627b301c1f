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
// A band-pass whose centre may move every sample (the topology-preserving state-variable
// form, stable however fast it is swept).
class SweptBand {
  public:
    explicit SweptBand(float q) : mK(1 / q) {}
    float Process(float x, float centre) {
        float g = std::tan(std::numbers::pi_v<float> * std::min(centre, kRate * 0.45f) / kRate);
        float a1 = 1 / (1 + g * (g + mK)), a2 = g * a1, a3 = g * a2;
        float v3 = x - mIc2;
        float v1 = a1 * mIc1 + a2 * v3;
        float v2 = mIc2 + a2 * mIc1 + a3 * v3;
        mIc1 = 2 * v1 - mIc1;
        mIc2 = 2 * v2 - mIc2;
        return v1 * mK;  // 0 dB at the centre
    }

  private:
    float mK, mIc1 = 0, mIc2 = 0;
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
    const double twoPi = 2 * std::numbers::pi;
    const float wobble[2] = {rng.Range(0.2f, 0.45f), rng.Range(0.1f, 0.3f)};
    const float wobblePhase = rng.Unit();
    SweptBand whoosh(1.4f), hiss(0.9f);
    Biquad rumble = Biquad::BandPass(260, 0.8f);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            double t = (double)i / n;  // 0..1 round the loop
            double arms = passes * t + wobble[0] * std::sin(twoPi * 2 * t) +
                          wobble[1] * std::sin(twoPi * (3 * t + wobblePhase));
            float sweep = (float)(0.5 - 0.5 * std::cos(twoPi * arms));
            sweep *= sweep;
            // Seven balls roll past the race at about 0.4 of the spin, itself a third of the arms.
            float flutter = 0.75f + 0.25f * (float)std::sin(twoPi * arms * 7 * 0.4 / 3);
            float a = whoosh.Process(air[i], 700 + 1500 * sweep) * (0.25f + 0.75f * sweep);
            float b = hiss.Process(bearing[i], 5200) * 0.22f * flutter;
            float c = rumble.Process(body[i]) * 0.35f * (0.7f + 0.3f * (float)std::sin(twoPi * arms / 3));
            if (pass == 1) s[i] = a + b + c;
        }
    FinishLoopAt(s, kImpactLufs);
    return s;
}

}  // namespace engine::synth::recipes
