// The recipes the engine ships with, and the one table that names them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/audio/synth.h"

namespace engine::synth::recipes {

// Interface sounds.
Samples Tap(int variant);
Samples Coin(int variant);
Samples SoftError(int variant);
Samples Win(int variant);
// Impacts and pops.
Samples Pop(int variant, float size);  // size 1 is the pop-it bubble; smaller is higher
Samples BubblePop(int variant);
Samples Clink(int variant);
Samples Knock(int variant);
Samples Click(int variant);
Samples Clack(int variant);
Samples Thud(int variant);
Samples Firework(int variant);
// Water.
Samples WaterDrop(int variant);
Samples WaterSplash(int variant);
// Tuned notes: tube or bar index 0 (lowest) to 7.
Samples Chime(int tube, int variant);
Samples Xylo(int note, int variant);
// Loops.
Samples Spin(int variant);

// Every built-in recipe under its name.
std::vector<std::pair<std::string, Recipe>> Builtins();

// A recipe too long to render whole: a stream of `channels` interleaved channels, `frames`
// frames to a pass, opened afresh for every play.
struct StreamRecipe {
    int channels;
    std::function<int64_t(int variant)> frames;
    std::function<std::unique_ptr<AudioStream>(int variant)> open;
};
// The built-in streamed recipes: the music.
std::vector<std::pair<std::string, StreamRecipe>> BuiltinStreams();

}  // namespace engine::synth::recipes
