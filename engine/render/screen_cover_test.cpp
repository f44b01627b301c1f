// The screen cover: what lies beneath is rasterised in the background, drawn once the cover goes.
#include "engine/render/screen_cover.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/core/scene.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_target.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Checks on a software target that art under an active cover is rasterised in the background
// without becoming a texture, and that the first uncovered draw takes the finished raster. The
// fixture stacks a red image, a blue cover and a green image on one canvas, so a pixel's colour
// tells which layer won. Its tests run whole frames through RenderSystem::RenderFrame and then
// look at pixels or at the sprites' state. The last test needs no scene and calls Prefetch and
// TextureFor directly.
std::shared_ptr<Sprite> Svg(const char* fill) {
    return Sprite::FromSvg("Test/" + std::string(fill),
                           std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") +
                               R"(width="100" height="200"><rect width="100" )" + R"(height="200" fill=")" +
                               fill + R"("/></svg>)");
}

class ScreenCoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target.emplace(100, 200);
        ASSERT_TRUE(target->ok()) << SDL_GetError();
        surface = target->surface;
        renderer = target->renderer;
        scene.MakeCurrent();
        GameObject* canvasObj = scene.CreateObject("Canvas");
        auto* canvas = canvasObj->AddComponent<Canvas>();
        // The reference size equals the target's, so the 50 x 100 node below is meant to cover 50
        // x 100 pixels.
        canvas->referenceResolution = {100, 200};
        canvasObj->AddComponent<RectTransform>();
        // Beneath: a red picture over the whole screen; then the cover, a blue fill; above it a
        // green picture in the top-left quarter.
        beneath = Fill(canvasObj, "Beneath")->AddComponent<Image>();
        beneath->sprite = Svg("#ff0000");
        cover = Fill(canvasObj, "Cover");
        AddColor(cover, Color::RGB(0x0000ff));
        cover->AddComponent<ScreenCover>();
        above = Node(canvasObj, "Above", kTopLeft, {0, 0}, {50, 100})->AddComponent<Image>();
        above->sprite = Svg("#00ff00");
    }
    // Runs before the fixture's members are destroyed, so the renderer goes while the scene and
    // its sprites still exist; surface and renderer must not be used after it.
    void TearDown() override { target.reset(); }
    SDL_Color Rgb(int x, int y) const {
        SDL_Color c;
        // The pitch is in bytes and a pixel takes four: with a pitch of 400, (75, 150) is index
        // 15000 + 75.
        uint32_t p = ((uint32_t*)surface->pixels)[y * surface->pitch / 4 + x];
        SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    Scene scene;
    std::optional<engine::testing::SoftwareTarget> target;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Image *beneath = nullptr, *above = nullptr;
    GameObject* cover = nullptr;
};

TEST_F(ScreenCoverTest, BeneathIsRasterisedInTheBackgroundAndDrawnWhenTheCoverGoes) {
    RenderSystem::RenderFrame(scene);
    // (75, 150) lies outside the green quarter, which ends at x 50 and y 100, so only the cover or
    // the red picture can colour it.
    EXPECT_EQ(Rgb(75, 150).b, 255) << "the cover is drawn";
    EXPECT_EQ(Rgb(25, 50).g, 255) << "what is above the cover is drawn as usual";
    EXPECT_EQ(above->sprite->cachedTextureCount(), 1u);
    EXPECT_EQ(beneath->sprite->cachedTextureCount(), 0u) << "nothing beneath is made into a texture";
    EXPECT_TRUE(beneath->sprite->rasterPending()) << "but its art is being rasterised";
    RenderSystem::RenderFrame(scene);
    // Pending means the result has not been taken yet, so it holds however fast the worker
    // finishes: a covered frame never takes it.
    EXPECT_TRUE(beneath->sprite->rasterPending());

    cover->SetActive(false);
    RenderSystem::RenderFrame(scene);
    EXPECT_FALSE(beneath->sprite->rasterPending()) << "the background result is taken";
    EXPECT_EQ(beneath->sprite->cachedTextureCount(), 1u);
    SDL_Color c = Rgb(75, 150);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.b, 0);

    // The same picture drawn without ever being covered gives the same pixels.
    std::vector<uint32_t> covered((uint32_t*)surface->pixels, (uint32_t*)surface->pixels + 100 * 200);
    beneath->sprite = Svg("#ff0000");
    RenderSystem::RenderFrame(scene);
    // Both copies read 20000 pixels in one run, which matches the picture row for row only while
    // the pitch is exactly 400 bytes.
    EXPECT_EQ(std::vector<uint32_t>((uint32_t*)surface->pixels, (uint32_t*)surface->pixels + 100 * 200),
              covered);
}

TEST_F(ScreenCoverTest, OneBackgroundRasterPerSpriteAndNoneForArtThatMustStayOnTheMainThread) {
    auto mainOnly = std::make_shared<Sprite>("Test/main", 100.0f, 200.0f, [](int w, int h) {
        return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    });
    GameObject* second = Fill(cover->parent(), "Second");
    // Siblings draw in order, so as the last child this picture would lie above the cover and be
    // drawn at once; moving it first puts it beneath.
    second->SetAsFirstSibling();
    second->AddComponent<Image>()->sprite = mainOnly;
    RenderSystem::RenderFrame(scene);
    EXPECT_FALSE(mainOnly->rasterPending()) << "a rasteriser not marked for other threads waits";
    EXPECT_EQ(mainOnly->cachedTextureCount(), 0u);

    // A size animating beneath the cover keeps one raster, not one per frame.
    for (int i = 0; i < 5; ++i) {
        // The size delta goes from 0, 0 to -40, -80 over the five frames, so each frame asks for a
        // different size while the first raster is still untaken.
        beneath->rectTransform()->sizeDelta = {-10.0f * i, -20.0f * i};
        RenderSystem::RenderFrame(scene);
    }
    EXPECT_TRUE(beneath->sprite->rasterPending());
    EXPECT_EQ(beneath->sprite->cachedTextureCount(), 0u);
}

TEST_F(ScreenCoverTest, ASpriteLeftWhileItsRasterRunsWaitsForIt) {
    RenderSystem::RenderFrame(scene);
    ASSERT_TRUE(beneath->sprite->rasterPending());
    beneath->sprite.reset();  // joins the worker; a sanitizer run sees no leak or race
    SUCCEED();
}

TEST(SpritePrefetch, TheFirstDrawTakesTheBackgroundRasterOfItsSize) {
    engine::testing::SoftwareTarget target(100, 200);
    ASSERT_TRUE(target.ok()) << SDL_GetError();
    // The rasteriser captures both by reference and runs on a worker, so they are atomic and
    // declared before the sprite, which is then destroyed first.
    std::atomic<int> calls{0};
    std::atomic<bool> offMain{false};
    const std::thread::id main = std::this_thread::get_id();
    auto sprite = std::make_shared<Sprite>("Test/counted", 100.0f, 200.0f, [&](int w, int h) {
        ++calls;
        if (std::this_thread::get_id() != main) offMain = true;
        return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    });
    // Has to come before Prefetch: a sprite without this mark is not rasterised in the background,
    // as the mainOnly case above shows.
    sprite->SetRasterOffThread(true);
    sprite->Prefetch(100, 200);
    EXPECT_TRUE(sprite->rasterPending());
    EXPECT_NE(sprite->TextureFor(100, 200), nullptr);
    EXPECT_FALSE(sprite->rasterPending()) << "the draw took the background result";
    EXPECT_EQ(calls, 1) << "and did not rasterise again";
    EXPECT_TRUE(offMain);

    sprite->Prefetch(100, 200);
    EXPECT_FALSE(sprite->rasterPending()) << "a size already held is not made again";
    sprite->Prefetch(50, 100);
    EXPECT_NE(sprite->TextureFor(50, 100), nullptr);
    EXPECT_EQ(calls, 2);
    sprite->Prefetch(25, 50);
    // The 50 x 100 texture is already held, so this call rasterises nothing and the final count
    // stays at three, one for each size asked for.
    sprite->TextureFor(50, 100);  // another size drawn meanwhile leaves the prefetch for its own draw
    EXPECT_TRUE(sprite->rasterPending());
    EXPECT_NE(sprite->TextureFor(25, 50), nullptr);
    EXPECT_EQ(calls, 3);
}

}  // namespace
