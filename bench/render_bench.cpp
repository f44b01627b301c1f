// Software rendering at 750 x 1334: 500 sprites and 100 labels, static and with changing text.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/platform/app_runner.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"

using namespace engine;

namespace {

// Builds one scene of sprites and labels in a headless runner for two benchmarks to draw. Both
// reach it through Shared() before their loops, so set-up stays out of the timings. The loops call
// RenderFrame directly instead of runner.Frame(). The scene is shared, so label texts changed by
// one benchmark stay changed for whatever draws it next.
struct Fixture {
    AppRunner runner{[] {
        RunConfig c;
        c.headless = true;
        c.width = 750;
        c.height = 1334;
        return c;
    }()};
    std::vector<Text*> labels;
    Fixture() {
        runner.Init();
        Scene& scene = runner.scene();
        GameObject* cam = scene.CreateObject("Camera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 6.67f;
        for (int i = 0; i < 500; ++i) {
            GameObject* o = scene.CreateObject("S" + std::to_string(i));
            // 25 columns by 20 rows: sprite 499 is column 24, row 19, so it lands at x 3.6, y 5.4.
            o->transform().SetLocalPosition({(i % 25) * 0.3f - 3.6f, (i / 25) * 0.6f - 6, 0});
            o->AddComponent<SpriteRenderer>()->SetSprite(i % 2 ? "Emoji/⭐" : "Emoji/🎈");
            o->transform().SetLocalScale({0.4f, 0.4f, 1});
        }
        GameObject* c = scene.CreateObject("Canvas");
        c->AddComponent<Canvas>();
        c->AddComponent<RectTransform>();
        for (int i = 0; i < 100; ++i) {
            GameObject* n = ui::Node(c, "L" + std::to_string(i), ui::kTopLeft,
                                     {20.0f + (i % 4) * 180, -20.0f - (i / 4) * 52}, {170, 48});
            labels.push_back(ui::AddText(n, "Label " + std::to_string(i), 28, {0.2f, 0.1f, 0, 1}));
        }
        // One whole frame runs here, so first-frame work is not charged to a timed iteration.
        runner.Frame();
    }
};

Fixture& Shared() {
    static Fixture f;
    return f;
}

void BM_RenderStatic(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) RenderSystem::RenderFrame(f.runner.scene());
}
BENCHMARK(BM_RenderStatic)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderChangingLabels(benchmark::State& state) {
    Fixture& f = Shared();
    int n = 0;
    for (auto _ : state) {
        // The count runs on across passes, so no label keeps its text: the first goes from "Score
        // 1" to "Score 101". Building the strings is timed too.
        for (Text* t : f.labels) t->text = "Score " + std::to_string(++n);
        RenderSystem::RenderFrame(f.runner.scene());
    }
}
BENCHMARK(BM_RenderChangingLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
