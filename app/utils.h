// The games' shared random helpers, drawn from the engine's seeded random source.
#pragma once

#include "engine/core/component.h"

namespace App {

// The app seeds engine::Random once at start (from the clock, or a fixed seed for tests and
// replays); every draw of game logic goes through here so that a fixed seed fixes a run.
// The component marks the shell scene's random source; the draws themselves need no scene.
class Utils : public engine::Component {
  public:
    static inline Utils* instance = nullptr;

    // Published at construction, before any creation step of the scene.
    Utils() { instance = this; }
    ~Utils() override {
        if (instance == this) instance = nullptr;
    }

    // One of 0.01, 0.02, ..., 1.00, equally likely: never 0, and 1.00 is possible.
    static float GetRandom();
    // An integer from 0 to max - 1. A max below 1 is a caller's mistake: it logs an error and
    // gives 0.
    static int GetRandomInt(int max);
};

}  // namespace App
