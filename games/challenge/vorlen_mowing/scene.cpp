// Layout, art and sounds of the action game.
#include "games/challenge/vorlen_mowing/scene.h"

#include <algorithm>
#include <cmath>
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
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/challenge/vorlen_mowing/enemy.h"
#include "games/challenge/vorlen_mowing/field_view.h"
#include "games/challenge/vorlen_mowing/game.h"
#include "games/challenge/vorlen_mowing/hero.h"
#include "games/challenge/vorlen_mowing/skill_taichi.h"
#include "games/challenge/vorlen_mowing/skill_trigger.h"
#include "games/common/damage_tip.h"

namespace VorlenMowing {
using namespace engine;

namespace {

const std::string kArt = "Games/Challenge/VorlenMowing/";
const std::string kPigTemplate = "Games/Challenge/VorlenMowing/Prefab/Pig";
const std::string kTipTemplate = "Games/Challenge/VorlenMowing/Prefab/DamageTip";
constexpr float kViewHalfHeight = 5.5f;
constexpr float kSkillRadius = 2.1f;
// Draw order: meadow, shadows, ring, pigs, hero, joystick.
constexpr int kMeadowOrder = 0, kShadowOrder = 1, kRingOrder = 2, kPigOrder = 3, kHeroOrder = 4,
              kStickOrder = 6;

void BuildPig(GameObject* pig) {
    pig->SetLayer(kPigLayer);
    auto* body = pig->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    // Pigs jostle in a crowd but never drift: what a shove gives them dies at once.
    body->SetLinearDamping(8);
    pig->AddComponent<CircleCollider2D>(0.3f);
    GameObject* bodyPic = pig->AddChild("Body");
    AddSprite(bodyPic, kArt + "pig", {0.85f, 0.85f}, kPigOrder);
    GameObject* shadow = pig->AddChild("Shadow");
    shadow->transform().SetLocalPosition({0, -0.32f, 0.2f});
    AddSprite(shadow, kArt + "shadow", {0.75f, 0.3f}, kShadowOrder);
    pig->AddComponent<Enemy>();
    pig->AddComponent<PigTrot>()->body = bodyPic;
}

void BuildTip(GameObject* tip) {
    auto* rt = tip->AddComponent<RectTransform>();
    rt->sizeDelta = {140, 64};
    tip->AddComponent<CanvasGroup>();
    auto* label = tip->AddComponent<Text>();
    label->text = "-1";
    label->fontSize = 44;
    label->bold = true;
    label->color = Color::RGB(0xff4d3d);
    label->shadowColor = Color(1, 1, 1, 0.95f);
    label->shadowOffset = {0, -3};
    tip->AddComponent<GamesCommon::DamageTip>();
}

// The meadow: grass tiles around the camera (see Meadow).
void BuildMeadow(GameObject* root, const Camera* camera) {
    GameObject* meadow = root->AddChild("Meadow");
    meadow->transform().SetLocalPosition({0, 0, 5});
    auto* mr = meadow->AddComponent<MeshRenderer>();
    mr->sortingOrder = kMeadowOrder;
    mr->material->texture = Resources::Load<Sprite>(kArt + "grass");
    mr->material->textureSize = 256;
    // The same few tiles over and over: kept as pictures, copied as the camera moves.
    mr->keepQuadPictures = true;
    auto* tiles = meadow->AddComponent<Meadow>();
    tiles->camera = camera;
    tiles->Fill();
}

// The tai-chi ring, `size` across, drawn as its 512-pixel art lays it out: a faint disc and a rim
// that stay put, and the part that turns: a dashed circle, the tai-chi sign and four studs on the
// rim. Turned as one picture the ring costs the software renderer a full turn of 500 x 500
// pixels a frame; turned in small pieces, only the pieces' pixels. Returns the part that turns.
GameObject* BuildRing(GameObject* skill, float size) {
    const float k = size / 512;  // world units per pixel of the art
    GameObject* base = skill->AddChild("RingBase");
    base->transform().SetLocalPosition({0, 0, 0.3f});
    AddSprite(base, kArt + "taichi_ring_base", {size, size}, kRingOrder);
    GameObject* ring = skill->AddChild("Ring");
    ring->transform().SetLocalPosition({0, 0, 0.29f});
    // Dashes 18 long and 22 apart round a circle of radius 206, from three o'clock clockwise; the
    // last one is cut short where the circle closes.
    constexpr float kDashRadius = 206, kDash = 18, kPeriod = 40;
    const float around = 2 * kPi * kDashRadius;
    for (int i = 0; i * kPeriod < around; ++i) {
        const float from = i * kPeriod, length = std::min(kDash, around - from);
        const float a = (from + length / 2) / kDashRadius;  // clockwise from three o'clock
        GameObject* dash = ring->AddChild("Dash");
        dash->transform().SetLocalPosition(
            {kDashRadius * k * std::cos(a), -kDashRadius * k * std::sin(a), 0});
        dash->transform().SetLocalEulerZ(90 - a * 180 / kPi);
        // The art keeps 3 clear pixels round the dash, so its edges stay soft as it turns.
        dash->transform().SetLocalScale({length / kDash, 1, 1});
        AddSprite(dash, kArt + "taichi_dash", {24 * k, 11 * k}, kRingOrder);
    }
    GameObject* sign = ring->AddChild("Sign");
    sign->transform().SetLocalPosition({0, 0, -0.001f});
    AddSprite(sign, kArt + "taichi_yinyang", {160 * k, 160 * k}, kRingOrder);
    for (int i = 0; i < 4; ++i) {
        const float a = i * kPi / 2;
        GameObject* stud = ring->AddChild("Stud");
        stud->transform().SetLocalPosition({236 * k * std::cos(a), 236 * k * std::sin(a), -0.002f});
        AddSprite(stud, kArt + "taichi_dot", {26 * k, 26 * k}, kRingOrder);
    }
    return ring;
}

}  // namespace

void BuildScene(GameObject* root) {
    Resources::RegisterTemplate(kPigTemplate, BuildPig);
    Resources::RegisterTemplate(kTipTemplate, BuildTip);
    root->AddComponent<PhysicsWorld2D>(Vec2{0, 0});

    GameObject* camObj = root->AddChild("Camera");
    auto* camera = camObj->AddComponent<Camera>();
    camera->backgroundColor = Color::RGB(0x7cc35a);
    camera->orthographic = true;
    camera->orthographicSize = kViewHalfHeight;
    camObj->transform().SetPosition(Hero::kCameraOffset);
    BuildMeadow(root, camera);

    GameObject* heroObj = root->AddChild("Hero");
    heroObj->SetLayer(kHeroLayer);
    heroObj->AddComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Kinematic);
    heroObj->AddComponent<CircleCollider2D>(0.4f)->SetTrigger(true);
    auto* hero = heroObj->AddComponent<Hero>();
    hero->mCamera = camObj;
    GameObject* heroPic = heroObj->AddChild("Body");
    heroPic->transform().SetLocalPosition({0, 0.25f, -0.5f});
    AddSprite(heroPic, kArt + "hero", {1.3f, 1.3f}, kHeroOrder);
    GameObject* heroShadow = heroObj->AddChild("Shadow");
    heroShadow->transform().SetLocalPosition({0, -0.32f, 0.1f});
    AddSprite(heroShadow, kArt + "shadow", {1.0f, 0.38f}, kShadowOrder);

    // The skill area: a trigger circle around the hero, drawn as a slowly turning tai-chi ring.
    GameObject* skill = heroObj->AddChild("Skill");
    skill->AddComponent<CircleCollider2D>(kSkillRadius)->SetTrigger(true);
    skill->AddComponent<SkillTrigger>();
    GameObject* ring = BuildRing(skill, 2 * kSkillRadius + 0.3f);
    skill->AddComponent<Skill_TaiChi>()->mRing = ring;

    GameObject* enemies = root->AddChild("Enemies");

    GameObject* stick = root->AddChild("Joystick");
    GameObject* stickBase = stick->AddChild("Base");
    AddSprite(stickBase, kArt + "stick_base", {2.2f, 2.2f}, kStickOrder);
    GameObject* stickKnob = stick->AddChild("Knob");
    AddSprite(stickKnob, kArt + "stick_knob", {1.0f, 1.0f}, kStickOrder + 1);
    auto* view = stick->AddComponent<JoystickView>();
    view->camera = camera;
    view->base = stickBase;
    view->knob = stickKnob;
    stickBase->SetActive(false);
    stickKnob->SetActive(false);

    GameObject* canvasObj = root->AddChild("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->sortingOrder = 0;  // below the shell's canvas
    canvas->referenceResolution = App::DesignSize();
    auto* canvasRect = canvasObj->AddComponent<RectTransform>();
    canvasRect->SetAnchors({0, 0}, {1, 1});

    root->AddComponent<AudioSource>();
    auto* sounds = root->AddComponent<GameSounds>();
    sounds->hit = Resources::Load<AudioClip>("Audio/Synth/thud#1");
    sounds->pop = Resources::Load<AudioClip>("Audio/Synth/pop_small#2");

    auto* game = root->AddComponent<Game>();
    game->mCamera = camera;
    game->mHero = hero;
    game->mPigPrefab = kPigTemplate;
    game->mEnemyContainer = enemies;
    game->mDamageTipPrefab = kTipTemplate;
    game->mCanvas = canvasRect;
}

}  // namespace VorlenMowing
