// Layout, physics and art of the stone balance toy: a sand pedestal by a misty river, seen from the side.
#include "games/mini/balance/scene.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/balance/game.h"
#include "games/mini/balance/stone.h"
#include "games/mini/balance/stone_shapes.h"
#include "games/mini/balance/zones.h"
#include "games/mini/common/dashed_line.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_view.h"
#include "i18n/screen_adapters.h"

namespace MiniBalance {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/Balance/";
const std::string kStoneTemplate = "Games/Mini/Balance/Prefab/Stone_";
// Draw order, back to front.
constexpr int kSkyOrder = 0, kHillsOrder = 1, kRiverOrder = 2, kZoneOrder = 3, kBaseOrder = 4,
              kStoneOrder = 5;
// Room the stone pictures leave around the outline, world units.
constexpr float kStoneArtMargin = 0.12f;
// Far wider than any screen: a stone thrown aside still falls into the zones.
constexpr float kZoneWidth = 80;

// A smooth river stone, waiting still at the top until a finger takes it: kinematic, its
// rotation held until it is first let go. Heavier stones are bigger (mass from the area), and
// they grip one another like real dry stone.
void BuildStone(GameObject* root, const StoneShape& shape) {
    root->SetLayer(kStoneLayer);
    auto* body = root->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    body->SetFreezeRotation(true);
    body->SetUseAutoMass(true);
    body->SetLinearDamping(0.2f);
    body->SetAngularDamping(0.8f);
    auto* collider = root->AddComponent<PolygonCollider2D>(StoneOutline(shape, 24));
    collider->SetDensity(1.2f);
    collider->SetFriction(0.9f);
    collider->SetBounciness(0.02f);
    auto* audio = root->AddComponent<AudioSource>();
    audio->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath(Stone::kClackRecipe, 0)));
    root->AddComponent<Stone>();
    AddSprite(root, kArt + "stone_" + shape.name,
              {2 * (shape.a + kStoneArtMargin), 2 * (shape.b + kStoneArtMargin)}, kStoneOrder);
}

// The riverside behind: sky and mist stretch to any screen; the hills keep their shape and are
// only ever stretched sideways a little on the widest screens.
void BuildBackdrop(GameObject* root, Rect view) {
    view = {view.x - 0.1f, view.y - 0.1f, view.w + 0.2f, view.h + 0.2f};
    GameObject* sky = root->AddChild("Sky");
    sky->transform().SetLocalPosition({view.Center().x, view.Center().y, 3});
    AddSprite(sky, kArt + "sky", {view.w, view.h}, kSkyOrder);
    GameObject* hills = root->AddChild("Hills");
    const float hillsW = std::max(view.w, 16.0f);
    hills->transform().SetLocalPosition({0, -0.6f, 2.5f});
    AddSprite(hills, kArt + "hills", {hillsW, hillsW * 0.25f}, kHillsOrder);
    GameObject* river = root->AddChild("River");
    const float riverTop = -0.9f - hillsW * 0.02f, riverH = riverTop - view.y;
    river->transform().SetLocalPosition({view.Center().x, riverTop - riverH / 2, 2});
    AddSprite(river, kArt + "river", {view.w, riverH}, kRiverOrder);
}

// The pedestal of sand the stones are stacked on, a little wider at its foot; a kinematic body
// the game moves by position as it sinks in.
GameObject* BuildBase(GameObject* root, float halfHeight) {
    GameObject* base = root->AddChild("StoneBase");
    base->transform().SetLocalPosition({0, -halfHeight, 1});
    base->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    const float top = kBaseTopHalfWidth, foot = kBaseFootHalfWidth, h = kBaseHalfHeight;
    auto* collider = base->AddComponent<PolygonCollider2D>(
        std::vector<Vec2>{{-foot, -h}, {foot, -h}, {top, h}, {-top, h}});
    collider->SetFriction(1);
    // The art is 0.2 wider than the foot and runs 0.15 above the top for the sand's rounded lip.
    AddSprite(base, kArt + "base", {2 * foot + 0.4f, 2 * h + 0.3f}, kBaseOrder);
    return base;
}

void BuildZones(GameObject* root, float halfHeight, Rect view) {
    // The new-stone zone: from its marked top edge down past the base's foot.
    const float top = halfHeight - kNewZoneBelowTop, bottom = -halfHeight - kGroundBelowBottom + 1;
    GameObject* zone = root->AddChild("NewTrigger");
    zone->transform().SetLocalPosition({0, (top + bottom) / 2, 0});
    zone->AddComponent<BoxCollider2D>(Vec2{kZoneWidth, top - bottom})->SetTrigger(true);
    zone->AddComponent<NewTrigger>();
    GameObject* mark = root->AddChild("NewTriggerMark");
    mark->transform().SetLocalPosition({view.Center().x, top, 1.5f});
    MiniCommon::DashStyle dots;
    dots.dash = 0.09f, dots.gap = 0.2f, dots.thickness = 0.09f, dots.round = true;
    dots.color = {1, 1, 1, 0.5f};
    MiniCommon::AddDashedLine(mark, view.w - 0.4f, dots, kZoneOrder);

    GameObject* land = root->AddChild("Land");
    land->transform().SetLocalPosition({0, -halfHeight - kGroundBelowBottom, 0});
    land->AddComponent<BoxCollider2D>(Vec2{kZoneWidth, 2})->SetTrigger(true);
    land->AddComponent<Land>();
}

}  // namespace

void BuildScene(GameObject* root) {
    std::vector<std::string> templates;
    for (const StoneShape& shape : StoneShapes()) {
        templates.push_back(kStoneTemplate + shape.name);
        Resources::RegisterTemplate(templates.back(), [shape](GameObject* r) { BuildStone(r, shape); });
    }
    root->AddComponent<PhysicsWorld2D>(Vec2{0, -9.81f});
    GameObject* cameraObj = root->AddChild("Camera");
    cameraObj->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObj->AddComponent<Camera>();
    camera->backgroundColor = Color::RGB(0xe9dccb);
    cameraObj->AddComponent<App::OrthoCameraAdapter>();
    // The adapter sizes the camera when the tree enters the scene; the layout needs it now.
    const float halfHeight = (float)App::ScreenRule::HalfHeight();
    camera->orthographicSize = halfHeight;
    const Rect view = MiniCommon::VisibleWorldRect(camera);
    BuildBackdrop(root, view);
    BuildZones(root, halfHeight, view);

    auto* game = root->AddComponent<Game>();
    game->mCamera = camera;
    game->m_DragLayers = LayerBit(kStoneLayer);
    game->mStoneBase = BuildBase(root, halfHeight);
    game->mStoneRoot = root->AddChild("Stones");
    game->mStonePrefab = templates;
}

}  // namespace MiniBalance
