// The kept backdrop of a camera's still renderers: the frame comes out as if all were drawn.
#include "engine/render/still_backdrop.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_cover.h"
#include "engine/render/software_target.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// A card with a soft translucent rim and a tinted middle, so blending order shows in the pixels.
std::shared_ptr<Sprite> Card(const std::string& fill) {
    // The stroke, 4 wide on a rectangle inset by 3, reaches from 1 to 5 pixels in, so the rim
    // never touches the edge of the 80 x 50 canvas. With fill and stroke both translucent,
    // whatever lies beneath a card shows through it.
    return Sprite::FromSvg("Test/" + fill,
                           R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="50">)"
                           R"(<rect x="3" y="3" width="74" height="44" rx="9" fill=")" +
                               fill +
                               R"(" fill-opacity="0.8" stroke="#402010" )"
                               R"(stroke-opacity="0.5" stroke-width="4"/></svg>)");
}

// Holds a 200 x 300 software target and a scene of one camera and five overlapping cards. The
// tests change the scene, draw each frame with the kept backdrop and again without it, and read
// keptCount() to learn how far the still run reaches.
class StillBackdropTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT here keeps the test body from running, so the tests use the target
        // without checking it again.
        target.emplace(200, 300);
        ASSERT_TRUE(target->ok()) << SDL_GetError();
        scene.MakeCurrent();
        GameObject* c = scene.CreateObject("Camera");
        c->transform().SetLocalPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        // Half the view's height: 2 x 1.5 units over 300 pixels gives the 100.
        cam->orthographicSize = 1.5f;  // 100 px per unit
        cam->backgroundColor = Color::RGB(0x6a8a5e);
        cam->keepStillBackdrop = true;
        const char* fills[] = {"#e0c080", "#c04060", "#4060c0", "#60c040", "#f0f0f0"};
        for (int i = 0; i < 5; ++i) {
            GameObject* o = scene.CreateObject("Card" + std::to_string(i));
            // Each card lies 20 pixels across and 30 up from the one before, less than its own
            // size, so neighbours overlap. z falls by 0.1 a card, towards the camera at -10, which
            // makes the index in `cards` the drawing order that the expected counts rely on.
            o->transform().SetPosition({-0.4f + 0.2f * i, -0.6f + 0.3f * i, -0.1f * i});
            o->transform().SetEulerZ(17.0f * i + 5);
            cards.push_back(AddSpriteOf(o, Card(fills[i])));
        }
    }
    void TearDown() override { target.reset(); }
    SpriteRenderer* AddSpriteOf(GameObject* o, std::shared_ptr<Sprite> s) {
        auto* r = o->AddComponent<SpriteRenderer>(std::move(s));
        // At 100 pixels per unit this is 80 x 50, the size of the card's own canvas.
        r->drawSize = {0.8f, 0.5f};
        return r;
    }
    // One frame drawn with the kept backdrop, then the same frame drawn plainly: the same pixels.
    void ExpectFrameAsDrawnPlainly(const std::string& what) {
        // Renders two frames, of which only the first may use kept pixels. Nothing changes or
        // ticks the scene between them, so a difference can only come from the backdrop. The flag
        // is set again afterwards for the next call.
        RenderSystem::RenderFrame(scene);
        const std::vector<Uint32> kept = target->Pixels();
        cam->keepStillBackdrop = false;
        RenderSystem::RenderFrame(scene);
        const std::vector<Uint32> plain = target->Pixels();
        cam->keepStillBackdrop = true;
        // Counting, rather than comparing the vectors whole, lets a failure say how many pixels
        // are off.
        size_t differing = 0;
        for (size_t i = 0; i < kept.size(); ++i) differing += kept[i] != plain[i];
        EXPECT_EQ(differing, 0u) << what;
    }
    // Frames enough for whatever holds still to be kept.
    void Settle(const std::string& what) {
        // Twelve must stay above the number of still frames StillBackdrop waits for before it
        // keeps a run, or the counts read after settling fall short. Each of these frames is
        // compared too, so the moment of keeping is covered.
        for (int f = 0; f < 12; ++f) ExpectFrameAsDrawnPlainly(what);
    }
    // Holds the objects that `cam` and `cards` point into.
    Scene scene;
    std::optional<engine::testing::SoftwareTarget> target;
    Camera* cam = nullptr;
    std::vector<SpriteRenderer*> cards;
};

TEST_F(StillBackdropTest, KeepsTheStillRunAndDrawsTheSameFrames) {
    Settle("at first");
    // keptCount() leaves out the camera's own description, so five means every card.
    EXPECT_EQ(cam->stillBackdrop().keptCount(), 5u);

    // Each change, made on the frames it names: the pixels as drawn plainly throughout, and what
    // is kept settles to the renderers that come before the first one still changing.
    struct Case {
        std::string name;
        std::function<void(int frame)> change;
        // The count expected while the change is still going on: the index of the first card that
        // changes. It is 0 when the camera itself changes, because its description comes before
        // those of all the renderers.
        size_t keptAfter;
    };
    std::shared_ptr<Sprite> other = Card("#202020");
    // Three pixels across and one up each time, so every step shows in the frame.
    auto move = [&](int card) {
        cards[card]->transform().SetPosition(cards[card]->transform().position() + Vec3{0.03f, 0.01f, 0});
    };
    // The cases run in this order on one scene and nothing is undone between them: each starts
    // from where the last one left the cards, with only the settling in between.
    const std::vector<Case> cases = {
        {"the middle card moves every frame", [&](int) { move(2); }, 2},
        {"the middle card stops for a frame now and then",
         [&](int f) {
             // Frames 3, 7, 11 and 15 leave the card alone, so the count is read right after a
             // frame at rest: one such frame must not lengthen the run.
             if (f % 4 != 3) move(2);
         },
         2},
        {"the lowest card turns every frame",
         [&](int) { cards[0]->transform().SetEulerZ(cards[0]->transform().eulerZ() + 3); }, 0},
        {"the top card's tint changes", [&](int f) { cards[4]->color.a = f % 2 ? 0.4f : 0.9f; }, 4},
        {"a card's picture is another", [&](int f) { cards[1]->sprite = f % 2 ? other : Card("#e0c080"); },
         1},
        {"a card is scaled",
         [&](int) { cards[3]->transform().SetLocalScale(cards[3]->transform().localScale() * 1.01f); }, 3},
        {"the camera pans",
         [&](int) {
             // One pixel a frame. Every card rests in the world, yet all of them land elsewhere on
             // the screen.
             cam->transform().SetLocalPosition(cam->transform().localPosition() + Vec3{0.01f, 0, 0});
         },
         0},
        {"the background changes", [&](int f) { cam->backgroundColor.r = f % 2 ? 0.2f : 0.8f; }, 0},
        {"a card flips", [&](int) { cards[2]->flipX = !cards[2]->flipX; }, 2},
    };
    for (const Case& c : cases) {
        for (int f = 0; f < 16; ++f) {
            c.change(f);
            ExpectFrameAsDrawnPlainly(c.name + ", frame " + std::to_string(f));
        }
        // Read before settling, which would bring the count back to five.
        EXPECT_EQ(cam->stillBackdrop().keptCount(), c.keptAfter) << c.name;
        Settle(c.name + ", then still");
        EXPECT_EQ(cam->stillBackdrop().keptCount(), 5u) << c.name << ": all kept once it holds still";
    }
}

// Looks at the very first frame after each change, where pixels kept for the old order or the old
// set of cards would show.
TEST_F(StillBackdropTest, TheRunEndsWhereTheOrderOrTheSetOfRenderersChanges) {
    Settle("warm-up");
    // A card raised above the others changes the drawing order from where it stood.
    cards[1]->sortingOrder = 1;
    ExpectFrameAsDrawnPlainly("reordered");
    Settle("reordered, still");
    EXPECT_EQ(cam->stillBackdrop().keptCount(), 5u);
    cards[1]->sortingOrder = 0;
    ExpectFrameAsDrawnPlainly("back in order");

    // A card hidden, then taken away for good, then a new card where the freed one was.
    cards[2]->gameObject()->SetActive(false);
    ExpectFrameAsDrawnPlainly("hidden");
    cards[2]->gameObject()->SetActive(true);
    ExpectFrameAsDrawnPlainly("shown again");
    // Once the Tick below has run, `cards[3]` must not be used until it is given the new card.
    scene.Destroy(cards[3]->gameObject());
    scene.Tick(0);  // destruction happens at the end of the frame
    ExpectFrameAsDrawnPlainly("destroyed");
    GameObject* o = scene.CreateObject("New");
    // Between the third card at -0.2 and the last at -0.4, so the new card takes the destroyed
    // one's place in the order. Should it also get the old address, which StillState compares, the
    // rest of its description has to tell the two apart.
    o->transform().SetPosition({0.1f, 0.1f, -0.25f});
    cards[3] = AddSpriteOf(o, Card("#00a0a0"));
    ExpectFrameAsDrawnPlainly("a new card");
    Settle("a new card, still");
    EXPECT_EQ(cam->stillBackdrop().keptCount(), 5u);
}

TEST_F(StillBackdropTest, AMeshIsKeptUntilWhatItIsMadeOfOrWhereItHangsChanges) {
    // A tinted quad under a parent, drawn between the second card and the third.
    GameObject* holder = scene.CreateObject("Holder");
    // Between the second card's z of -0.1 and the third's of -0.2, so two cards come before the
    // mesh.
    holder->transform().SetPosition({0.1f, 0, -0.15f});
    GameObject* o = scene.CreateObject("Quad", holder);
    auto* quad = o->AddComponent<MeshRenderer>();
    quad->mesh.vertices = {{-0.5f, -0.3f, 0}, {0.5f, -0.3f, 0}, {0.5f, 0.4f, 0}, {-0.4f, 0.3f, 0}};
    quad->mesh.colors = {Color::RGB(0xff0000, 0.7f), Color::RGB(0x00ff00, 0.7f), Color::RGB(0x0000ff),
                         Color::RGB(0xffffff, 0.5f)};
    quad->mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad->mesh.triangles = {0, 1, 2, 0, 2, 3};
    Settle("with the mesh");
    EXPECT_EQ(cam->stillBackdrop().keptCount(), 6u);
    struct Case {
        std::string name;
        std::function<void(int frame)> change;
    };
    const std::vector<Case> cases = {
        {"a vertex moves", [&](int f) { quad->mesh.vertices[2].x = 0.5f + 0.01f * f; }},
        {"a vertex colour changes", [&](int f) { quad->mesh.colors[1].g = f % 2 ? 0.5f : 1.0f; }},
        {"the texture coordinates change", [&](int f) { quad->mesh.uv[3].y = f % 2 ? 0.5f : 1.0f; }},
        {"the triangles change", [&](int f) { quad->mesh.triangles[5] = f % 2 ? 1 : 3; }},
        {"the material's tint changes", [&](int f) { quad->material->color.b = f % 2 ? 0.5f : 1.0f; }},
        {"the material multiplies", [&](int f) { quad->material->multiply = f % 2; }},
        {"the material gets a texture",
         [&](int f) { quad->material->texture = f % 2 ? Sprite::White() : nullptr; }},
        {"the parent moves",
         [&](int f) {
             holder->transform().SetLocalPosition({0.1f + 0.01f * f, 0, -0.15f});
         }},
        {"the parent turns", [&](int f) { holder->transform().SetLocalEulerZ(2.0f * f); }},
        {"back faces are culled", [&](int f) { quad->cullBackFaces = f % 2; }},
    };
    // Cases leave their last change behind. The one for triangles ends on an odd frame with 0, 1,
    // 2 and 0, 2, 1, wound opposite ways, so when culling is switched later one of the two always
    // faces back.
    for (const Case& c : cases) {
        // Starts at 1 because frame 0 would set values the mesh already has, such as 0.5 + 0.01 x
        // 0 for the vertex.
        for (int f = 1; f < 12; ++f) {
            c.change(f);
            ExpectFrameAsDrawnPlainly(c.name + ", frame " + std::to_string(f));
        }
        EXPECT_EQ(cam->stillBackdrop().keptCount(), 2u) << c.name << ": kept up to the mesh";
        Settle(c.name + ", then still");
    }
}

TEST_F(StillBackdropTest, ARendererThatCannotTellWhatItDrawsEndsTheRun) {
    GameObject* o = scene.CreateObject("Sparks");
    o->transform().SetPosition({0, 0, -0.15f});  // between the second card and the third
    auto* sparks = o->AddComponent<ParticleSystem>();
    sparks->sprite = Sprite::White();
    sparks->lifetime = 10;
    sparks->Emit(10);
    // This test never ticks the scene, so the sparks stay put for all these frames, and still the
    // run has to end before them.
    Settle("with particles");
    EXPECT_EQ(cam->stillBackdrop().keptCount(), 2u);
}

TEST_F(StillBackdropTest, KeepsNothingWhereItCannotWriteThePixelsOrTheyWouldNotShow) {
    struct Case {
        std::string name;
        std::function<void(bool on)> set;
    };
    GameObject* coverObj = scene.CreateObject("Cover");
    // Hidden until its own case, or the five cards would not be kept before the others.
    coverObj->SetActive(false);
    coverObj->AddComponent<ScreenCover>();
    const std::vector<Case> cases = {
        {"copies are not kept (as on a renderer drawing on the GPU)",
         [](bool on) { RenderDevice::SetKeepCopies(!on); }},
        {"a screen cover lies over the world", [&](bool on) { coverObj->SetActive(on); }},
        {"the camera does not clear", [&](bool on) { cam->clearWithColor = !on; }},
        {"the renderer draws at another scale",
         [&](bool on) { SDL_RenderSetScale(target->renderer, on ? 2.0f : 1.0f, on ? 2.0f : 1.0f); }},
    };
    for (const Case& c : cases) {
        Settle(c.name + ", before");
        // Without five kept beforehand, the zeros below would prove nothing.
        ASSERT_EQ(cam->stillBackdrop().keptCount(), 5u) << c.name;
        c.set(true);
        for (int i = 0; i < 3; ++i) {
            RenderSystem::RenderFrame(scene);
            EXPECT_EQ(cam->stillBackdrop().keptCount(), 0u) << c.name;
        }
        // The setting for copies belongs to RenderDevice and could carry over into later tests.
        // The checks above are EXPECTs, so a failure there still reaches this line.
        c.set(false);
        ExpectFrameAsDrawnPlainly(c.name + ", after");
    }
}

}  // namespace
