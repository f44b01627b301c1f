// Tuned recipes: bamboo chime tubes and xylophone bars, one recipe per tube or bar.
#include <algorithm>

#include "engine/audio/synth_instruments.h"
#include "engine/audio/synth_recipes.h"

namespace engine::synth::recipes {
using namespace dsp;

namespace {
// A major pentatonic from G4 up, longest tube first, so any tubes knocking together agree.
constexpr float kChimeTubes[8] = {392.00f, 440.00f, 523.25f, 587.33f, 659.26f, 783.99f, 880.00f, 1046.50f};
// C major, C5 to C6, left bar to right.
constexpr float kXyloBars[8] = {523.25f, 587.33f, 659.26f, 698.46f, 783.99f, 880.00f, 987.77f, 1046.50f};
}  // namespace

Samples Chime(int tube, int variant) {
    tube = std::clamp(tube, 0, 7);
    Rng rng(Seed("chime_" + std::to_string(tube), variant));
    Samples s = Silence(3.8f);
    // A knock lands a little differently each time: the tube's pitch stays, its colour and
    // the force of the hit vary.
    AddBambooTube(s, rng, 0, kChimeTubes[tube] * Cents(rng.Range(-4, 4)), 1);
    Reverb(s, 0.18f, 0.7f, false);
    FinishOneShot(s, 0.7f);
    return s;
}

Samples Xylo(int note, int variant) {
    note = std::clamp(note, 0, 7);
    Rng rng(Seed("xylo_" + std::to_string(note), variant));
    Samples s = Silence(2.3f);
    AddXylophone(s, rng, 0, kXyloBars[note] * Cents(rng.Range(-2, 2)), 1);
    FinishOneShot(s, 0.7f);
    return s;
}

}  // namespace engine::synth::recipes
