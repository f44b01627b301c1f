// The table of built-in recipes, and the interface sounds (tap, coin, soft error, win).
#include "engine/audio/synth_recipes.h"

#include "engine/audio/synth_instruments.h"
#include "engine/audio/synth_switches.h"

namespace engine::synth::recipes {
using namespace dsp;

std::vector<std::pair<std::string, Recipe>> Builtins() {
    std::vector<std::pair<std::string, Recipe>> t = {
        {"tap", Tap},
        {"coin", Coin},
        {"soft_error", SoftError},
        {"win", Win},
        {"pop", [](int v) { return Pop(v, 1.0f); }},
        {"pop_small", [](int v) { return Pop(v, 0.6f); }},
        {"pop_big", [](int v) { return Pop(v, 1.6f); }},
        {"bubble_pop", BubblePop},
        {"clink", Clink},
        {"knock", Knock},
        {"click", Click},
        {"clack", Clack},
        {"thud", Thud},
        {"firework", Firework},
        {"water_drop", WaterDrop},
        {"water_splash", WaterSplash},
        {"music_calm", MusicCalm},
        {"spin", Spin},
        {"switch_lever", SwitchLever},
        {"switch_toggle", SwitchToggle},
        {"button_click", ButtonClick},
    };
    for (int i = 0; i < 8; ++i) {
        t.push_back({"chime_" + std::to_string(i), [i](int v) { return Chime(i, v); }});
        t.push_back({"xylo_" + std::to_string(i), [i](int v) { return Xylo(i, v); }});
    }
    return t;
}

Samples Tap(int variant) {
    // A soft plastic tick: a short falling blip over a breath of noise.
    Rng rng(Seed("tap", variant));
    Samples s = Silence(0.12f);
    float f = 1250 * rng.Range(0.97f, 1.03f);
    AddTone(s,
            {.freq = f, .amp = 1, .attack = 0.0008f, .decay = 0.016f, .glide = -0.3f, .glideTime = 0.012f});
    AddTone(s, {.freq = f * 2.02f, .amp = 0.25f, .attack = 0.0008f, .decay = 0.007f});
    AddNoise(s, rng, {.amp = 0.35f, .attack = 0.0004f, .decay = 0.004f, .band = 3200, .q = 1.5f});
    FinishOneShot(s, 0.55f);
    return s;
}

Samples Coin(int variant) {
    // The two-note bell of a coin landing in the purse, a fourth apart.
    Rng rng(Seed("coin", variant));
    Samples s = Silence(2.6f);
    float k = rng.Range(0.99f, 1.01f);
    AddBell(s, rng, 0, 987.77f * k, 0.7f, 0.4f);
    AddBell(s, rng, 0.075f, 1318.51f * k, 1.0f, 0.4f);
    FinishOneShot(s, 0.6f);
    return s;
}

Samples SoftError(int variant) {
    // "Not quite": two round notes falling a major third, no buzz, no harshness.
    Rng rng(Seed("soft_error", variant));
    Samples s = Silence(1.7f);
    static const Wave mellow{1, 0.12f, 0.05f};
    float k = rng.Range(0.995f, 1.005f);
    const float notes[] = {659.26f, 523.25f};
    for (int i = 0; i < 2; ++i) {
        float start = i * 0.17f;
        AddTone(s, {.start = start,
                    .freq = notes[i] * k,
                    .amp = 0.8f,
                    .attack = 0.012f,
                    .decay = 0.22f,
                    .hold = 0.14f,
                    .release = 0.08f,
                    .wave = &mellow});
        AddTone(s, {.start = start, .freq = notes[i] * k / 2, .amp = 0.25f, .attack = 0.015f, .decay = 0.2f});
    }
    FinishOneShot(s, 0.5f);
    return s;
}

Samples Win(int variant) {
    // A rising marimba arpeggio that lands on a bright bell chord.
    Rng rng(Seed("win", variant));
    Samples s = Silence(4.4f);
    const float arpeggio[] = {523.25f, 659.26f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) AddMarimba(s, rng, i * 0.11f, arpeggio[i], 0.6f + 0.1f * i);
    const float chord[] = {1046.5f, 1318.51f, 1567.98f};
    for (int i = 0; i < 3; ++i) AddBell(s, rng, 0.46f + 0.012f * i, chord[i], 0.45f, 0.6f);
    AddMarimba(s, rng, 0.46f, 523.25f, 0.5f);
    Reverb(s, 0.25f, 0.8f, false);
    FinishOneShot(s, 0.7f);
    return s;
}

}  // namespace engine::synth::recipes
