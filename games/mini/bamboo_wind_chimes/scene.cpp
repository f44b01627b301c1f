// Layout, physics and art of the bamboo wind chimes toy: a veranda with a garden beyond, and
// eight bamboo tubes on strings under a wooden top hung from the eave.
#include "games/mini/bamboo_wind_chimes/scene.h"

#include <string>

#include "app/game_shell.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/distance_joint_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/bamboo_wind_chimes/bamboo.h"
#include "games/mini/bamboo_wind_chimes/game.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/string_line.h"
#include "games/mini/common/toy_scene.h"

namespace MiniBambooWindChimes {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/BambooWindChimes/";
// Side view: heavier than the real thing, so tubes this tall swing at the pace of small ones.
constexpr float kGravity = -50;
// The wooden top, centred on the origin; the tubes' strings are tied to its underside.
constexpr float kTopWidth = 7.9f, kTopHeight = 0.5f;
constexpr float kTubeGap = 0.2f;
// Left to right: the longest tubes in the middle, shorter ones outward, so the lower ends make an
// arch and neighbours are never far apart in pitch.
constexpr int kTubeAtSlot[kTubeCount] = {6, 4, 2, 0, 1, 3, 5, 7};
// The ring the top hangs from, the hook in the eave above it, and the eave's underside.
constexpr Vec2 kRing{0, 1.55f}, kHook{0, 2.1f};
constexpr float kEave = 2.35f;
// The veranda's opening (inside its frame), tall on a portrait phone and wide on a landscape one;
// the frame's width and room around it on screen.
constexpr Rect kTallView{-4.6f, -11, 9.2f, 13.75f}, kWideView{-9.6f, -9.2f, 19.2f, 11.95f};
constexpr float kFrame = 0.35f, kMargin = 0.25f;
// Draw order, back to front.
constexpr int kBackdropOrder = 0, kCordOrder = 1, kTopOrder = 2, kStringOrder = 3, kTubeOrder = 4,
              kRingOrder = 5;

float SlotX(int slot) {
    const float span = kTubeCount * kTubeWidth + (kTubeCount - 1) * kTubeGap;
    return -span / 2 + kTubeWidth / 2 + slot * (kTubeWidth + kTubeGap);
}

// A drawn cord between two ends (see StringLine); `from` nullptr for a fixed point.
void AddCord(GameObject* parent, const std::string& name, const Transform* from, Vec2 fromPoint, Vec2 toPoint,
             float thickness, int order) {
    GameObject* cord = parent->AddChild(name);
    AddSprite(cord, kArt + "cord", {1, thickness}, order);
    auto* line = cord->AddComponent<MiniCommon::StringLine>();
    line->from = from;
    line->fromPoint = fromPoint;
    line->toPoint = toPoint;
    line->thickness = thickness;
}

void BuildTop(GameObject* root) {
    GameObject* top = root->AddChild("Top");
    AddSprite(top, kArt + "top", {kTopWidth, kTopHeight * 56 / 50}, kTopOrder);
    // Solid: a tube flung up knocks against it.
    top->AddComponent<BoxCollider2D>(Vec2{kTopWidth, kTopHeight});
    GameObject* ring = root->AddChild("Ring");
    ring->transform().SetLocalPosition({kRing.x, kRing.y, 0});
    AddSprite(ring, kArt + "ring", {0.42f, 0.42f}, kRingOrder);
    AddCord(root, "HookCord", nullptr, kHook, kRing + Vec2{0, 0.17f}, 0.07f, kCordOrder);
    for (float side : {-1.0f, 1.0f})
        AddCord(root, side < 0 ? "CordLeft" : "CordRight", nullptr, kRing - Vec2{0, 0.15f},
                {side * (kTopWidth / 2 - 0.3f), kTopHeight / 2 - 0.05f}, 0.07f, kCordOrder);
}

void BuildTube(GameObject* tubes, int slot) {
    const int i = kTubeAtSlot[slot];
    const float length = TubeLength(i);
    const Vec2 anchor{SlotX(slot), -kTopHeight / 2};
    GameObject* tube = tubes->AddChild("Tube" + std::to_string(i));
    tube->SetLayer(kTubeLayer);
    // Hanging straight down: the hole near its upper end right under the string's knot.
    const float centreY = anchor.y - kStringLength - (length / 2 - kHoleBelowTop);
    tube->transform().SetLocalPosition({anchor.x, centreY, 0});
    auto* body = tube->AddComponent<Rigidbody2D>();
    body->SetMass(0.25f * length);
    // Air slows the swing; a knocked tube settles in a few seconds.
    body->SetLinearDamping(0.35f);
    body->SetAngularDamping(0.5f);
    auto* collider = tube->AddComponent<BoxCollider2D>(Vec2{kTubeWidth, length});
    collider->SetBounciness(0.45f);
    collider->SetFriction(0.05f);
    auto* string = tube->AddComponent<DistanceJoint2D>();
    string->SetAnchor({0, length / 2 - kHoleBelowTop});
    string->SetConnectedAnchor(anchor);
    string->SetDistance(kStringLength);
    string->SetMaxDistanceOnly(true);  // a string: it goes slack when the tube is pushed up
    auto* audio = tube->AddComponent<AudioSource>();
    audio->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath("chime_" + std::to_string(i), 0)));
    tube->AddComponent<Bamboo>();
    AddSprite(tube, kArt + "tube_" + std::to_string(i), {kTubeWidth, length}, kTubeOrder);
    AddCord(tubes, "String" + std::to_string(i), &tube->transform(), {0, length / 2 - kHoleBelowTop}, anchor,
            0.045f, kStringOrder);
}

}  // namespace

void BuildScene(GameObject* root) {
    const bool wide = App::IsLandscape();
    const Rect view = wide ? kWideView : kTallView;
    const float pad = kFrame + kMargin;
    Camera* camera =
        MiniCommon::BuildToyStage(root, {0, kGravity}, Color::RGB(0xe4d9c6),
                                  {view.x - pad, view.y - pad, view.w + 2 * pad, view.h + 2 * pad});
    GameObject* backdrop = root->AddChild("Backdrop");
    const Vec2 centre = view.Center();
    backdrop->transform().SetLocalPosition({centre.x, centre.y, 1});
    // The art has its drop shadow round it: 0.3 units more on each side.
    AddSprite(backdrop, kArt + (wide ? "backdrop_wide" : "backdrop_tall"),
              {view.w + 2 * kFrame + 0.6f, view.h + 2 * kFrame + 0.6f}, kBackdropOrder);

    // Flung hard, a tube knocks against the veranda's posts and eave instead of leaving the view.
    GameObject* walls = root->AddChild("Veranda");
    walls->transform().SetLocalPosition({centre.x, (view.y + kEave) / 2, 0});
    MiniCommon::AddWalls(walls, {view.w / 2, (kEave - view.y) / 2}, 0.3f, 0.3f);

    BuildTop(root);
    GameObject* tubes = root->AddChild("Chimes");
    for (int slot = 0; slot < kTubeCount; ++slot) BuildTube(tubes, slot);

    auto* game = root->AddComponent<Game>();
    game->mCamera = camera;
    game->m_DragLayers = LayerBit(kTubeLayer);
}

}  // namespace MiniBambooWindChimes
