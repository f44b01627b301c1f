// Layout, art and sounds of the action game.
#include "games/challenge/vorlen_mowing/scene.h"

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

// A grid of grass tiles covering the view with a tile to spare on every side.
void BuildMeadow(GameObject* root, const Camera* camera) {
    GameObject* meadow = root->AddChild("Meadow");
    meadow->transform().SetLocalPosition({0, 0, 5});
    auto* mr = meadow->AddComponent<MeshRenderer>();
    mr->sortingOrder = kMeadowOrder;
    // The same few tiles over and over: kept as pictures, copied as the camera moves.
    mr->keepQuadPictures = true;
    mr->material->texture = Resources::Load<Sprite>(kArt + "grass");
    mr->material->textureSize = 256;
    const float t = Meadow::kTile;
    const float halfW = kViewHalfHeight * std::max(Screen::aspect(), 1 / Screen::aspect()) * 1.8f;
    const int n = (int)std::ceil(halfW / t) + 2;
    Mesh& m = mr->mesh;
    for (int y = -n; y < n; ++y)
        for (int x = -n; x < n; ++x) {
            const int base = (int)m.vertices.size();
            m.vertices.insert(m.vertices.end(), {{x * t, y * t, 0},
                                                 {(x + 1) * t, y * t, 0},
                                                 {(x + 1) * t, (y + 1) * t, 0},
                                                 {x * t, (y + 1) * t, 0}});
            m.uv.insert(m.uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    meadow->AddComponent<Meadow>()->camera = camera;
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
    GameObject* ring = skill->AddChild("Ring");
    ring->transform().SetLocalPosition({0, 0, 0.3f});
    AddSprite(ring, kArt + "taichi_ring", {2 * kSkillRadius + 0.3f, 2 * kSkillRadius + 0.3f}, kRingOrder);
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
