// The panel's clicks: each a body knock, the snap of the mechanism and a small settle, varied
// per take in pitch, timing and force so a row of the same control does not sound stamped out.
#include "engine/audio/synth_switches.h"

#include "engine/audio/synth_dsp.h"

namespace engine::synth::recipes {
using namespace dsp;

Samples SwitchLever(int variant) {
    // The lever's cam drops into place (a low knock that sags in pitch), its contacts clack, and
    // the return spring hums faintly under it.
    Rng rng(Seed("switch_lever", variant));
    Samples s = Silence(0.22f);
    const float body = rng.Range(560, 760);
    AddTone(
        s, {.freq = body, .amp = 1, .attack = 0.0006f, .decay = 0.018f, .glide = -0.18f, .glideTime = 0.02f});
    AddTone(s, {.freq = body * 2.76f, .amp = 0.3f, .attack = 0.0004f, .decay = 0.007f});
    AddNoise(s, rng,
             {.amp = 0.8f, .attack = 0.0002f, .decay = 0.004f, .band = rng.Range(2000, 2600), .q = 1.2f});
    AddTone(s,
            {.freq = rng.Range(240, 300), .amp = 0.12f, .attack = 0.004f, .decay = 0.05f, .glide = -0.05f});
    const float settle = rng.Range(0.018f, 0.03f);
    AddTone(s, {.start = settle, .freq = body * 1.5f, .amp = 0.22f, .attack = 0.0004f, .decay = 0.006f});
    AddNoise(s, rng,
             {.start = settle, .amp = 0.25f, .attack = 0.0002f, .decay = 0.003f, .band = 3200, .q = 1.4f});
    FinishOneShot(s, 0.65f);
    return s;
}

Samples SwitchToggle(int variant) {
    // The bat flips past centre and snaps: a sharp tick, a small metal ring from the frame, and
    // the contact landing a moment later.
    Rng rng(Seed("switch_toggle", variant));
    Samples s = Silence(0.14f);
    const float body = rng.Range(1150, 1500);
    AddNoise(s, rng,
             {.amp = 1, .attack = 0.0002f, .decay = 0.0025f, .band = rng.Range(3600, 4400), .q = 1.3f});
    AddTone(s, {.freq = body, .amp = 0.7f, .attack = 0.0003f, .decay = 0.008f});
    AddTone(s, {.freq = body * 2.4f, .amp = 0.12f, .attack = 0.0005f, .decay = 0.02f});
    AddTone(s, {.freq = body * 3.9f, .amp = 0.05f, .attack = 0.0005f, .decay = 0.014f});
    const float land = rng.Range(0.012f, 0.022f);
    AddNoise(s, rng,
             {.start = land, .amp = 0.4f, .attack = 0.0002f, .decay = 0.002f, .band = 3000, .q = 1.5f});
    AddTone(s, {.start = land, .freq = body * 0.8f, .amp = 0.3f, .attack = 0.0003f, .decay = 0.005f});
    FinishOneShot(s, 0.6f);
    return s;
}

Samples ButtonClick(int variant) {
    // The cap springs back against its stop: a hollow plastic tock, rounder than a switch.
    Rng rng(Seed("button_click", variant));
    Samples s = Silence(0.12f);
    const float cap = rng.Range(1500, 1900);
    AddTone(s, {.freq = cap, .amp = 0.8f, .attack = 0.0005f, .decay = 0.006f, .glide = -0.08f});
    AddTone(s, {.freq = rng.Range(480, 620), .amp = 0.6f, .attack = 0.0008f, .decay = 0.016f});
    AddNoise(s, rng, {.amp = 0.45f, .attack = 0.0003f, .decay = 0.0025f, .band = 2600, .q = 1.0f});
    // The spring's last little rattle.
    AddNoise(s, rng,
             {.start = rng.Range(0.008f, 0.014f),
              .amp = 0.12f,
              .attack = 0.0003f,
              .decay = 0.003f,
              .band = 3400,
              .q = 1.6f});
    FinishOneShot(s, 0.6f);
    return s;
}

}  // namespace engine::synth::recipes
