// Layout, physics, looks and sounds of the smiley toy.
#include "games/mini/smiley_boom_boom/scene.h"

#include <string>

#include "app/game_shell.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/smiley_boom_boom/ball.h"
#include "games/mini/smiley_boom_boom/game.h"

namespace SmileyBoomBoom {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/SmileyBoomBoom/";
constexpr int kBallLayer = 8;
constexpr int kBoingTakes = 4;
constexpr int kBackOrder = 0, kShadowOrder = 1;
// Box2D likes bodies of a few tenths of a metre: four world units make a metre, which also keeps
// the fastest fling well under Box2D's per-step travel limit.
constexpr float kUnitsPerMetre = 4;

std::shared_ptr<Material> Look(const std::string& picture) {
    auto m = std::make_shared<Material>();
    m->texture = Resources::Load<Sprite>(kArt + picture);
    m->textureSize = 512;
    return m;
}

}  // namespace

void BuildScene(GameObject* root) {
    root->AddComponent<PhysicsWorld2D>(Vec2{0, 0}, kUnitsPerMetre);
    auto* camera = root->AddChild("Camera")->AddComponent<Camera>();
    camera->backgroundColor = Color::RGB(0xffe9c9);
    camera->orthographic = true;
    camera->orthographicSize = kViewHalfHeight;
    camera->transform().SetPosition({0, 0, -10});

    // The play box: the whole screen below the shell's band, inset a little.
    const float halfH = kViewHalfHeight, halfW = kViewHalfHeight * Screen::aspect();
    const float band = 2 * halfH * App::TopBandPixels() / App::DesignSize().y;
    const float inset = 0.25f;
    const float top = halfH - band, bottom = -halfH + inset;
    const float left = -halfW + inset, right = halfW - inset;
    GameObject* box = root->AddChild("Box");
    box->transform().SetLocalPosition({(left + right) / 2, (top + bottom) / 2, 1});
    // The mat is drawn for its shape, so its rounded corners stay round.
    AddSprite(box, kArt + (right - left > top - bottom ? "box_wide" : "box"),
              {right - left + 0.3f, top - bottom + 0.3f}, kBackOrder);
    MiniCommon::AddWalls(box, {(right - left) / 2, (top - bottom) / 2}, 0, 0);

    GameObject* hand = root->AddChild("Hand");

    GameObject* ballObj = root->AddChild("Ball");
    ballObj->SetLayer(kBallLayer);
    auto* body = ballObj->AddComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);
    body->SetGravityScale(0);
    body->SetBullet(true);
    auto* collider = ballObj->AddComponent<CircleCollider2D>(1.05f);
    // A rubber ball: a lively bounce that loses a fifth of its speed at each wall.
    collider->SetBounciness(0.8f);
    collider->SetFriction(0);
    ballObj->AddComponent<AudioSource>();
    ballObj->AddComponent<MeshRenderer>()->sortingOrder = 2;  // over its shadow
    auto* ball = ballObj->AddComponent<Ball>();
    ball->mat0 = Look("face");
    ball->mat1 = Look("face_stretched");
    ball->mHand = hand;
    for (int t = 0; t < kBoingTakes; ++t)
        ball->mAudioClips.push_back(Resources::Load<AudioClip>(MiniCommon::SynthClipPath("boing", t)));
    GameObject* shadow = ballObj->AddChild("Shadow");
    shadow->transform().SetLocalPosition({0.18f, -0.28f, 0.5f});
    AddSprite(shadow, kArt + "shadow", {2.7f, 2.7f}, kShadowOrder);

    // The stretching sound plays all along; the game only turns its volume up while pulled far.
    auto* stretch = root->AddComponent<AudioSource>();
    stretch->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath("rubber_stretch", 0)));
    stretch->SetLoop(true);
    stretch->SetVolume(0);
    stretch->SetPlayOnAwake(true);

    auto* game = root->AddComponent<Game>();
    game->mBall = ball;
    game->mCamera = camera;
    game->mHand = hand;
}

}  // namespace SmileyBoomBoom
