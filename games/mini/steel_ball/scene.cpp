// Layout, physics and art of the steel balls toy: a felt-lined steel tray seen from above.
#include "games/mini/steel_ball/scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/sound_play_time.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/steel_ball/ball.h"
#include "games/mini/steel_ball/game.h"

namespace MiniSteelBall {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/SteelBall/";
const std::string kBallTemplate = "Games/Mini/SteelBall/Prefab/Ball";
// The rim around the felt, and room around the tray on screen.
constexpr float kRim = 0.45f;
constexpr float kMargin = 0.25f;
// Draw order: tray, then every ball's shadow, then the balls, so no shadow falls on a ball.
constexpr int kTrayOrder = 0, kShadowOrder = 1, kBallOrder = 2;

// The steel ball: a heavy, lively body that rolls on felt. Its picture never turns (the shine
// comes from the room's light, not from the ball), so its rotation is frozen.
void BuildBall(GameObject* root) {
    root->SetLayer(kBallLayer);
    auto* body = root->AddComponent<Rigidbody2D>();
    body->SetLinearDamping(0.7f);  // rolling on felt
    body->SetFreezeRotation(true);
    // Knocked balls fly fast enough to skip through a neighbour in one step.
    body->SetBullet(true);
    auto* collider = root->AddComponent<CircleCollider2D>(kBallRadius);
    collider->SetBounciness(0.85f);
    collider->SetFriction(0.05f);
    auto* audio = root->AddComponent<AudioSource>();
    audio->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath(Ball::kClinkRecipe, 0)));
    root->AddComponent<Ball>();
    AddSprite(root, kArt + "ball", {2 * kBallRadius, 2 * kBallRadius}, kBallOrder);
    // The light comes from the top left, so the shadow falls to the bottom right.
    GameObject* shadow = root->AddChild("Shadow");
    shadow->transform().SetLocalPosition({0.07f, -0.1f, 0.5f});
    AddSprite(shadow, kArt + "ball_shadow", {2.5f * kBallRadius, 2.5f * kBallRadius}, kShadowOrder);
}

void BuildTray(GameObject* root) {
    GameObject* tray = root->AddChild("Tray");
    const float outerW = 2 * (kTrayHalfWidth + kRim), outerH = 2 * (kTrayHalfHeight + kRim);
    // The art has its drop shadow around it: 0.3 units more on each side.
    AddSprite(tray, kArt + "tray", {outerW + 0.6f, outerH + 0.6f}, kTrayOrder);
    MiniCommon::AddWalls(tray, {kTrayHalfWidth, kTrayHalfHeight}, 0.6f, 0.1f);
    // As the toy opens the balls settle with one soft clink.
    auto* audio = tray->AddComponent<AudioSource>();
    audio->SetVolume(0.35f);
    auto* settle = tray->AddComponent<SoundPlayTime>();
    settle->waitTime = 0.3f;
    settle->sound01 = Resources::Load<AudioClip>(MiniCommon::SynthClipPath(Ball::kClinkRecipe, 3));
}

}  // namespace

void BuildScene(GameObject* root) {
    Resources::RegisterTemplate(kBallTemplate, BuildBall);
    const float halfW = kTrayHalfWidth + kRim + kMargin, halfH = kTrayHalfHeight + kRim + kMargin;
    // Seen from above: no gravity, the felt's drag slows the balls down.
    Camera* camera =
        MiniCommon::BuildToyStage(root, {0, 0}, Color::RGB(0xd8ccb8), {-halfW, -halfH, 2 * halfW, 2 * halfH});

    BuildTray(root);
    GameObject* balls = root->AddChild("Balls");

    auto* game = root->AddComponent<Game>();
    game->mDrag = MiniCommon::FingerDrag(root, camera, LayerBit(kBallLayer));
    game->mBallPrefab = kBallTemplate;
    game->mBallContainer = balls;
}

}  // namespace MiniSteelBall
