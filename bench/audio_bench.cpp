// Audio costs: rendering each generated sound (the music loop above all) and starting one-shots.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

// The music is made on the main thread the first time it is asked for: this is that pause.
void BM_RenderMusicCalm(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(synth::Render("music_calm"));
    state.SetLabel("32 s loop");
}
BENCHMARK(BM_RenderMusicCalm)->Unit(benchmark::kMillisecond);

// Every recipe, for spotting one that got slow; the one-shots are made when a toy loads.
void BM_RenderEveryRecipe(benchmark::State& state) {
    auto names = synth::Names();
    for (auto _ : state)
        for (auto& name : names)
            if (name != "music_calm") benchmark::DoNotOptimize(synth::Render(name));
    state.SetLabel(std::to_string(names.size() - 1) + " one-shots and loops");
}
BENCHMARK(BM_RenderEveryRecipe)->Unit(benchmark::kMillisecond);

// A bubble-wrap swipe: one-shots started back to back on one player, cutting the oldest.
// Set ALSOFT_DRIVERS=null to measure OpenAL's side without a sound card.
void BM_PlayOneShot(benchmark::State& state) {
    AudioDevice::instance().Open(true);
    Scene scene;
    scene.MakeCurrent();
    auto* player = scene.CreateObject("Wrap")->AddComponent<AudioSource>();
    auto pop = synth::MakeClip("bubble_pop");
    for (auto _ : state) player->PlayOneShot(pop, 0.8f);
    player->Stop();
}
BENCHMARK(BM_PlayOneShot);

}  // namespace
