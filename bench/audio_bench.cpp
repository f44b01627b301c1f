// Audio costs: the music's first sound and upkeep, every generated sound, starting one-shots.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/audio/synth_music.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

// What the main thread spends from asking for the music to its first sound: making the clip
// (the score is composed here) and starting it, which renders its first blocks. The goal is
// well under 20 ms. Set ALSOFT_DRIVERS=null to measure without a sound card.
void BM_MusicTimeToFirstSound(benchmark::State& state) {
    AudioDevice::instance().Open(true);
    Scene scene;
    scene.MakeCurrent();
    auto* player = scene.CreateObject("Music")->AddComponent<AudioSource>();
    player->SetLoop(true);
    for (auto _ : state) {
        player->SetClip(synth::MakeClip("music_calm"));
        player->Play();
        benchmark::DoNotOptimize(player->isPlaying());
        state.PauseTiming();
        player->SetClip(nullptr);
        state.ResumeTiming();
    }
    state.SetLabel(AudioDevice::instance().silent() ? "silent (no device)" : "on a device");
}
BENCHMARK(BM_MusicTimeToFirstSound)->Unit(benchmark::kMillisecond);

// Keeping the music going: one block (93 ms of stereo) is made about every sixth frame.
void BM_MusicBlock(benchmark::State& state) {
    synth::music::Player player(synth::music::CalmScore(0));
    player.Seek(20 * synth::kSampleRate);  // into the theme, the busiest stretch
    std::vector<float> block(2 * 4096);
    for (auto _ : state) player.Read(block.data(), 4096);
    state.SetLabel("4096 frames; x 10.8 for a second of music");
}
BENCHMARK(BM_MusicBlock)->Unit(benchmark::kMillisecond);

// Every rendered recipe once, the first take: what loading all the toys' sounds would cost.
void BM_RenderEveryRecipe(benchmark::State& state) {
    std::vector<std::string> names;
    for (auto& name : synth::Names())
        if (!synth::Streamed(name)) names.push_back(name);
    for (auto _ : state)
        for (auto& name : names) benchmark::DoNotOptimize(synth::Render(name));
    state.SetLabel(std::to_string(names.size()) + " one-shots and loops");
}
BENCHMARK(BM_RenderEveryRecipe)->Unit(benchmark::kMillisecond);

// Each recipe on its own, for spotting one that got slow.
void BM_RenderRecipe(benchmark::State& state, const std::string& name) {
    for (auto _ : state) benchmark::DoNotOptimize(synth::Render(name));
}
const bool kPerRecipe = [] {
    for (auto& name : synth::Names())
        if (!synth::Streamed(name))
            benchmark::RegisterBenchmark(("BM_Render/" + name).c_str(), [name](benchmark::State& s) {
                BM_RenderRecipe(s, name);
            })->Unit(benchmark::kMillisecond);
    return true;
}();

// A bubble-wrap swipe: one-shots started back to back on one player, cutting the oldest.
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
