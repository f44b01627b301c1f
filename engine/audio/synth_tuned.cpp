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

// How take `variant` is struck. It depends on the take alone, not on the tube or bar: take k of
// every tube is struck alike, so one take across the set sounds even, note to note.
struct Take {
    float forceDb;  // the level of the strike against the family's
    Touch touch;
};
Take TakeOf(int variant) {
    // Three mallets in turn, soft, medium and hard; then how hard the hit (a harder one is
    // brighter too) and how freely the body rings.
    const float mallets[] = {0.6f, 1.0f, 1.55f};
    float force = TakeSpread(variant, 2);
    float hardness = mallets[variant % 3] * (0.85f + 0.3f * force);
    return {-2.5f + 3.5f * force, {.brightness = hardness, .ring = 0.72f + 0.56f * TakeSpread(variant, 0)}};
}
}  // namespace

Samples Chime(int tube, int variant) {
    tube = std::clamp(tube, 0, 7);
    Rng rng(Seed("chime_" + std::to_string(tube), variant));
    Samples s = Silence(4.6f);
    // A knock lands a little differently each time: the tube's pitch stays (within 3 cents),
    // the colour, ring and force of the hit vary.
    Take take = TakeOf(variant);
    AddBambooTube(s, rng, 0, kChimeTubes[tube] * Cents(rng.Range(-3, 3)), 1, take.touch);
    Reverb(s, 0.18f, 0.7f, false);
    FinishOneShotAt(s, kTunedLufs + take.forceDb);
    return s;
}

Samples Xylo(int note, int variant) {
    note = std::clamp(note, 0, 7);
    Rng rng(Seed("xylo_" + std::to_string(note), variant));
    Samples s = Silence(2.8f);
    Take take = TakeOf(variant);
    AddXylophone(s, rng, 0, kXyloBars[note] * Cents(rng.Range(-3, 3)), 1, take.touch);
    FinishOneShotAt(s, kTunedLufs + take.forceDb);
    return s;
}

}  // namespace engine::synth::recipes
