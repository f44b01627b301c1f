// High-DPI output: on a surface twice the design size, text and vector art are drawn at the real
// pixel size, as crisp as at 1x, not a 1x picture blown up.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A label and a vector badge on a plain card: every edge in the picture is one of theirs.
void BuildCard(AppRunner& r) {
    Scene& s = r.scene();
    s.CreateObject("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::RGB(0xfff4e0);
    GameObject* c = s.CreateObject("Canvas");
    c->AddComponent<Canvas>();
    c->AddComponent<RectTransform>();
    Label(Node(c, "Title", kCenter, {0, 200}, {700, 160}), "Label", "Zorvi 看图猜成语", 64,
          Color::RGB(0x7a3b12));
    GameObject* badge = Node(c, "Badge", kCenter, {0, -150}, {240, 240});
    badge->AddComponent<Image>()->sprite =
        Sprite::FromSvg("Badge", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
        <rect x="6" y="6" width="84" height="84" rx="22" fill="#e8532f"/>
        <circle cx="48" cy="48" r="22" fill="#ffd86b"/></svg>)");
}

// Luminance steps between neighbouring pixels; the mean of the largest ones measures how hard
// the edges are. `topCount` grows with the picture's side, as the edges' length does.
double EdgeSharpness(SDL_Surface* s, size_t topCount) {
    auto lum = [&](int x, int y) {
        const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + x * 4;
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    };
    std::vector<double> steps;
    for (int y = 0; y + 1 < s->h; ++y)
        for (int x = 0; x + 1 < s->w; ++x) {
            steps.push_back(std::abs(lum(x + 1, y) - lum(x, y)));
            steps.push_back(std::abs(lum(x, y + 1) - lum(x, y)));
        }
    topCount = std::min(topCount, steps.size());
    std::partial_sort(steps.begin(), steps.begin() + (long)topCount, steps.end(), std::greater<>());
    double sum = 0;
    for (size_t i = 0; i < topCount; ++i) sum += steps[i];
    return sum / (double)topCount;
}

SurfacePtr Render(Vec2 size) {
    engine::testing::Harness app(BuildCard, {.size = size, .renderEvery = 1});
    app.Step(2);
    SDL_Surface* s = app.runner().surface();
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
}

TEST(HiDpiTest, TwiceThePixelsIsAsSharpAsOneXAndSharperThanAnUpscale) {
    SurfacePtr one = Render({750, 1334});
    SurfacePtr two = Render({1500, 2668});
    ASSERT_TRUE(one && two);
    ASSERT_EQ(two->w, 1500);

    // What a window that is not high-DPI aware looks like: the 1x frame stretched, smoothly.
    SurfacePtr blown(SDL_CreateRGBSurfaceWithFormat(0, 1500, 2668, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(SDL_SoftStretchLinear(one.get(), nullptr, blown.get(), nullptr), 0);

    const size_t k = 3000;
    double sharp1 = EdgeSharpness(one.get(), k);
    double sharp2 = EdgeSharpness(two.get(), 2 * k);
    double blurred = EdgeSharpness(blown.get(), 2 * k);
    EXPECT_GT(sharp2, 0.85 * sharp1) << "1x " << sharp1 << ", 2x " << sharp2;
    EXPECT_LT(blurred, 0.75 * sharp1) << "the measure must tell an upscale apart: " << blurred;
}

}  // namespace
