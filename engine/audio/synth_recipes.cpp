// The table of built-in recipes, and the interface sounds (tap, coin, soft error, win).
#include "engine/audio/synth_recipes.h"

#include "engine/audio/synth_drag_toys.h"
#include "engine/audio/synth_fireworks.h"
#include "engine/audio/synth_garden.h"
#include "engine/audio/synth_instruments.h"
#include "engine/audio/synth_music.h"
#include "engine/audio/synth_play.h"
#include "engine/audio/synth_pool.h"
#include "engine/audio/synth_puzzle.h"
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
        {"pea_pop", PeaPop},
        {"clink", Clink},
        {"knock", Knock},
        {"click", Click},
        {"clack", Clack},
        {"thud", Thud},
        {"firework", Firework},
        {"firework_launch", FireworkLaunch},
        {"water_drop", WaterDrop},
        {"water_splash", WaterSplash},
        {"spin", Spin},
        {"pencil_tap", PencilTap},
        {"draw_jingle", DrawJingle},
        {"lose_jingle", LoseJingle},
        {"boing", Boing},
        {"rubber_stretch", RubberStretch},
        {"wood_slide", WoodSlide},
        {"bee_escape", BeeEscape},
        {"ball_bounce", BallBounce},
        {"stone_clack", StoneClack},
        {"water_plop", WaterPlop},
        {"paper_shuffle", PaperShuffle},
        {"found_chime", FoundChime},
        {"pool_cushion", PoolCushion},
        {"pool_drop", PoolDrop},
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

std::vector<std::pair<std::string, StreamRecipe>> BuiltinStreams() {
    return {{"music_calm", {2, music::CalmPeriod, music::OpenCalm}}};
}

Samples Tap(int variant) {
    // A soft plastic tick: a short falling blip over a hollow body and a breath of noise, pitched
    // above the music's melody so it is heard over it. Takes step through three pitches a whole
    // tone apart and ring a little longer or shorter.
    Rng rng(Seed("tap", variant));
    Samples s = Silence(0.3f);
    const float pitches[] = {1400, 1250, 1575};
    float f = pitches[variant % 3] * rng.Range(0.99f, 1.01f);
    float ring = 0.024f + 0.014f * TakeSpread(variant, 1);
    AddTone(s, {.freq = f, .amp = 1, .attack = 0.0015f, .decay = ring, .glide = -0.15f, .glideTime = 0.012f});
    AddTone(s, {.freq = f * 2.02f, .amp = 0.3f, .attack = 0.0015f, .decay = 0.008f});
    AddTone(s, {.freq = f * 0.5f, .amp = 0.35f, .attack = 0.002f, .decay = ring * 1.5f});
    AddNoise(s, rng, {.amp = 0.35f, .attack = 0.0004f, .decay = 0.004f, .band = 3200, .q = 1.5f});
    FinishOneShotAt(s, kInterfaceLufs);
    return s;
}

Samples Coin(int variant) {
    // The two-note bell of a coin landing in the purse, a fourth apart, on notes of C major so
    // it agrees with the music. Takes pick the pair and its direction, how soon the second note
    // follows and how long they ring.
    Rng rng(Seed("coin", variant));
    Samples s = Silence(3.2f);
    const float pairs[][2] = {
        {987.77f, 1318.51f}, {880.00f, 1174.66f}, {1046.50f, 1396.91f}, {783.99f, 1046.50f}};
    const float* pair = pairs[variant % 4];
    bool falling = (variant / 4) % 2;  // every other round of four drops the fourth instead
    float gap = 0.06f + 0.04f * TakeSpread(variant, 1);
    float ring = 0.32f + 0.16f * TakeSpread(variant, 2);
    AddBell(s, rng, 0, pair[falling ? 1 : 0], 0.7f, ring);
    AddBell(s, rng, gap, pair[falling ? 0 : 1], 1.0f, ring);
    FinishOneShotAt(s, kInterfaceLufs);
    return s;
}

Samples SoftError(int variant) {
    // "Not quite": two round notes falling a third, no buzz, no harshness. Takes pick the third
    // (from E, A or D of C major), the pause between the notes and how full the tone is.
    Rng rng(Seed("soft_error", variant));
    Samples s = Silence(1.9f);
    static const Wave mellow{1, 0.12f, 0.05f};
    static const Wave round{1, 0.22f, 0.03f, 0.02f};
    const float thirds[][2] = {{659.26f, 523.25f}, {880.00f, 698.46f}, {587.33f, 493.88f}};
    const float* notes = thirds[variant % 3];
    const Wave* wave = (variant / 3) % 2 ? &round : &mellow;
    float gap = 0.14f + 0.07f * TakeSpread(variant, 1);
    float hold = 0.11f + 0.07f * TakeSpread(variant, 2);
    for (int i = 0; i < 2; ++i) {
        float start = i * gap;
        AddTone(s, {.start = start,
                    .freq = notes[i],
                    .amp = 0.8f,
                    .attack = 0.012f,
                    .decay = 0.22f,
                    .hold = hold,
                    .release = 0.08f,
                    .wave = wave});
        AddTone(s, {.start = start, .freq = notes[i] / 2, .amp = 0.25f, .attack = 0.015f, .decay = 0.2f});
    }
    FinishOneShotAt(s, kInterfaceLufs);
    return s;
}

Samples Win(int variant) {
    // A rising marimba run that lands on a bright bell chord, in C major like the music. Takes
    // pick the run (four shapes, each landing on its own voicing of the chord) and its pace.
    Rng rng(Seed("win", variant));
    Samples s = Silence(4.8f);
    struct Run {
        int count;
        float notes[5];
        float chord[3];
    };
    static const Run kRuns[] = {
        {4, {523.25f, 659.26f, 783.99f, 1046.5f}, {1046.5f, 1318.51f, 1567.98f}},
        {4, {659.26f, 783.99f, 1046.5f, 1318.51f}, {1318.51f, 1567.98f, 2093.0f}},
        {4, {392.00f, 523.25f, 659.26f, 783.99f}, {783.99f, 1046.5f, 1318.51f}},
        {5, {523.25f, 587.33f, 659.26f, 783.99f, 1046.5f}, {1046.5f, 1567.98f, 2093.0f}},
    };
    const Run& run = kRuns[variant % 4];
    float step = 0.085f + 0.05f * TakeSpread(variant, 1);
    for (int i = 0; i < run.count; ++i) AddMarimba(s, rng, i * step, run.notes[i], 0.6f + 0.1f * i);
    float land = run.count * step + 0.02f;
    for (int i = 0; i < 3; ++i) AddBell(s, rng, land + 0.012f * i, run.chord[i], 0.45f, 0.6f);
    AddMarimba(s, rng, land, run.chord[0] / 2, 0.5f);
    Reverb(s, 0.25f, 0.8f, false);
    FinishOneShotAt(s, kInterfaceLufs);
    return s;
}

}  // namespace engine::synth::recipes
