// The probe that lets the window go quiet: every kind of visible change alters the digest, and
// everything that moves by itself keeps the window awake.
#include "engine/platform/motion_probe.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animation.h"
#include "engine/core/scene.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui_builder.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Builds a small scene with a camera, a sprite, a mesh, an idle particle system and a canvas
// holding a panel, a bar and a label, and keeps pointers to the parts so that tests can alter
// them. The tests probe the scene before and after a change or some ticks. They check the two
// results apart: the digest for visible changes, the moving flag for what runs by itself.
class MotionProbeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.MakeCurrent();
        scene.Load([&] {
            GameObject* cam = scene.CreateObject("Main Camera");
            camera = cam->AddComponent<Camera>();
            world = scene.CreateObject("World");
            sprite = world->AddChild("Sprite")->AddComponent<SpriteRenderer>(Sprite::White());
            mesh = world->AddChild("Mesh")->AddComponent<MeshRenderer>();
            mesh->mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
            mesh->mesh.triangles = {0, 1, 2};
            particles = world->AddChild("Sparks")->AddComponent<ParticleSystem>();
            GameObject* c = scene.CreateObject("Canvas");
            c->AddComponent<Canvas>();
            c->AddComponent<RectTransform>();
            panel = Node(c, "Panel", kCenter, {0, 0}, {400, 300});
            group = panel->AddComponent<CanvasGroup>();
            bar = Node(panel, "Bar", kLeft, {0, 0}, {40, 20});
            image = AddColor(bar, Color::RGB(0xffaa00));
            label = Label(panel, "Label", "1/161", 32);
        });
        // One tick runs before a test takes its first digest, so whatever that tick alters is not
        // mistaken for a later change.
        scene.Tick(1.0f / 60);
    }
    // Immediate-mode labels are not owned by the fixture's scene, so one left behind could make
    // the next test's scene count as moving.
    void TearDown() override { ImmediateGui::Flush(); }
    // Every call walks the whole scene again, so the result reflects the state at that moment.
    uint64_t Digest() { return ProbeScene(scene).digest; }
    bool Moving() { return ProbeScene(scene).moving; }

    Scene scene;
    Camera* camera = nullptr;
    GameObject *world = nullptr, *panel = nullptr, *bar = nullptr;
    SpriteRenderer* sprite = nullptr;
    MeshRenderer* mesh = nullptr;
    ParticleSystem* particles = nullptr;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
};

TEST_F(MotionProbeTest, AStillSceneKeepsItsDigestFrameAfterFrame) {
    uint64_t d = Digest();
    // Ticking without any change must leave the digest alone; a value that altered with time alone
    // would keep the window drawing.
    for (int i = 0; i < 5; ++i) scene.Tick(1.0f / 60);
    EXPECT_EQ(Digest(), d);
    EXPECT_FALSE(Moving());
}

TEST_F(MotionProbeTest, EveryKindOfVisibleChangeAltersTheDigest) {
    // The image and sprite cases swap to this second sprite; the probe compares sprites by
    // address, so a different object is what matters.
    auto other =
        Sprite::FromSvg("Other", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    // The cases run in order on one scene and their changes add up. Order matters: the image is
    // switched off after its fill, sprite and tint cases, and the bar is hidden after its size and
    // anchor cases, since the probe skips the details of disabled or inactive parts.
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"label text", [&] { label->text = "2/161"; }},
        {"label colour", [&] { label->color = Color::RGB(0xff0000); }},
        {"label size", [&] { label->fontSize = 40; }},
        {"loading bar grows", [&] { bar->GetComponent<RectTransform>()->sizeDelta.x += 5; }},
        {"anchors move",
         [&] {
             bar->GetComponent<RectTransform>()->anchorMax = {1, 0.5f};
         }},
        {"image fill", [&] { image->fillAmount = 0.5f; }},
        {"image sprite", [&] { image->sprite = other; }},
        {"image tint", [&] { image->color.a = 0.5f; }},
        {"image switched off", [&] { image->SetEnabled(false); }},
        {"panel fades", [&] { group->alpha = 0.8f; }},
        {"object moves",
         [&] {
             world->transform().SetLocalPosition({0.1f, 0, 0});
         }},
        {"object turns", [&] { world->transform().SetLocalEulerZ(15); }},
        {"object grows",
         [&] {
             world->transform().SetLocalScale({2, 2, 1});
         }},
        {"object hidden", [&] { bar->SetActive(false); }},
        {"draw order", [&] { panel->GetChild(1)->SetAsFirstSibling(); }},
        {"sprite tint", [&] { sprite->color = Color::RGB(0x00ff00); }},
        {"sprite flipped", [&] { sprite->flipX = true; }},
        {"sprite swapped", [&] { sprite->sprite = other; }},
        {"sorting order", [&] { sprite->sortingOrder = 3; }},
        {"mesh vertex", [&] { mesh->mesh.vertices[1].x = 1.5f; }},
        {"mesh colours", [&] { mesh->mesh.colors.assign(3, Color::RGB(0x0000ff)); }},
        {"water scrolls", [&] { mesh->material->mainTextureOffset.x = 0.01f; }},
        {"camera zooms", [&] { camera->orthographicSize = 6; }},
        {"camera background", [&] { camera->backgroundColor = Color::RGB(0x000000); }},
        {"new object", [&] { world->AddChild("Late"); }},
        {"window resized", [&] { Screen::SetSize(Screen::width() + 2, Screen::height()); }},
    };
    for (const Case& c : cases) {
        // The reference is taken anew for each case; with a single one from the start, a change
        // without effect would pass on the strength of an earlier one.
        uint64_t before = Digest();
        c.change();
        EXPECT_NE(Digest(), before) << c.what;
    }
    // The screen size is static and outlives the test, so the resize must not carry over to
    // others. A failed EXPECT_NE does not end the test, so this still runs.
    Screen::SetSize(750, 1334);
}

TEST_F(MotionProbeTest, WhatMovesByItselfKeepsTheWindowAwakeUntilItStops) {
    // A held pose changes nothing on screen for its whole length, yet the clip is still playing.
    GameObject* knob = world->AddChild("Knob");
    auto* anim = world->AddComponent<Animation>();
    // Both keys hold the same position, so the digest could not reveal this clip; only the playing
    // state can.
    anim->AddClip(AnimationClip::Make("Hold", 0.5f).Position("Knob", {{0, {0, 0}}, {0.5f, {0, 0}}}));
    (void)knob;
    anim->Play("Hold");
    EXPECT_TRUE(Moving()) << "a playing animation";
    // 40 ticks of 1/60 s make about 0.67 s, past the clip's 0.5 s.
    for (int i = 0; i < 40; ++i) scene.Tick(1.0f / 60);
    EXPECT_FALSE(Moving()) << "the clip ended";

    particles->lifetime = 0.2f;
    particles->Emit(5);
    EXPECT_TRUE(Moving()) << "live particles";
    // 20 ticks make about 0.33 s, longer than the lifetime of 0.2 s.
    for (int i = 0; i < 20; ++i) scene.Tick(1.0f / 60);
    EXPECT_FALSE(Moving()) << "the particles died";

    ImmediateGui::Label({0, 0, 100, 20}, "16.7 ms", 20);
    EXPECT_TRUE(Moving()) << "an immediate-mode label";
    // Nothing but the flush removes the label here; no tick runs in between.
    ImmediateGui::Flush();
    EXPECT_FALSE(Moving());
}

TEST_F(MotionProbeTest, AnAwakeBodyMovesAndASleepingOneDoesNot) {
    GameObject* root = scene.CreateObject("Game");
    root->AddComponent<PhysicsWorld2D>(Vec2{0, -10});
    GameObject* ball = root->AddChild("Ball");
    auto* body = ball->AddComponent<Rigidbody2D>();
    // The ball has a body and a collider but nothing that draws, so the moving flag can only come
    // from the awake body.
    ball->AddComponent<CircleCollider2D>(0.5f);
    scene.Tick(1.0f / 60);
    EXPECT_TRUE(body->isAwake());
    EXPECT_TRUE(Moving());
    // Gravity still applies in this world, yet the probe asks only whether the body is awake, so
    // the flag drops at once without a tick.
    body->Sleep();
    EXPECT_FALSE(Moving());
}

// A drawable the probe knows nothing about might change what it draws in any frame.
class Swirl : public Graphic {
  public:
    // The empty body shows that the probe goes by the type and not by what is really drawn.
    void DrawUI(const UIDrawContext&) override {}
};

TEST_F(MotionProbeTest, AnUnknownKindOfDrawableCountsAsMoving) {
    // Swirl is a Graphic but neither exactly Image nor exactly Text, so it ends in the probe's
    // last branch for graphics, which sets the moving flag.
    Node(panel, "Swirl", kCenter, {0, 0}, {10, 10})->AddComponent<Swirl>();
    EXPECT_TRUE(Moving());
}

}  // namespace
