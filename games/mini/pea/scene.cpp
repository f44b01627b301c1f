// Layout, art and sound of the peas toy: two open pea pods on a cream platter.
#include "games/mini/pea/scene.h"

#include <string>

#include "app/game_shell.h"
#include "app/utils.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/finger_marker.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_counter.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/pea/game.h"
#include "games/mini/pea/pea.h"
#include "games/mini/pea/pea_drop.h"
#include "games/mini/pea/pea_group.h"

namespace MiniPea {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/Pea/";
const std::string kPodTemplate = "Games/Mini/Pea/Prefab/PeaGroup";
const std::string kDropTemplate = "Games/Mini/Pea/Prefab/PeaDrop";
// Draw order: platter, pods, empty places, peas, flying peas.
constexpr int kPlatterOrder = 0, kPodOrder = 1, kEmptyOrder = 2, kPeaOrder = 3, kFlyingOrder = 4;
// The pod's picture: drawn upright (stem at the top) and turned a quarter onto the pod's length,
// from just behind the stem to the far tip, with room for its shadow.
constexpr float kPodLength = 7.6f, kPodWidth = 1.7f, kPodBehindStem = 0.6f, kShadowRoom = 0.2f;
// Peas differ a little in size, as real ones do.
constexpr float kPeaSizes[PeaGroup::kPeas] = {0.96f, 1.02f, 1.0f, 1.04f, 0.98f, 0.93f};
// The platter under the pods, around the two slots; the screen keeps a margin around it.
const Vec2 kPlatterCentre{-0.59f, 0.93f};
const Vec2 kPlatterSize{5.6f, 9.6f};
constexpr float kScreenMargin = 0.3f;
// On a wide screen a bowl of shelled peas stands right of the platter, where the flying peas go.
const Vec2 kBowlCentre{5.6f, 0.2f};
constexpr float kBowlSize = 6.6f;

// Pictures of peas are drawn lit from the top left of the screen: inside a pod (turned onto its
// length) they are turned back a quarter.
constexpr float kUpright = 90;

void BuildDrop(GameObject* drop) {
    drop->transform().SetLocalEulerZ(kUpright);
    AddSprite(drop, kArt + "pea", {2 * kPeaRadius, 2 * kPeaRadius}, kFlyingOrder);
    auto* audio = drop->AddComponent<AudioSource>();
    audio->SetClip(Resources::Load<AudioClip>(
        MiniCommon::SynthClipPath(kPopRecipe, App::Utils::GetRandomInt(kPopTakes))));
    drop->AddComponent<PeaDrop>();
}

void BuildPod(GameObject* pod) {
    pod->SetLayer(kPeaLayer);
    // It carries its peas' triggers as it arrives and leaves.
    pod->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    auto* group = pod->AddComponent<PeaGroup>();

    GameObject* picture = pod->AddChild("Picture");
    picture->transform().SetLocalPosition({kPodLength * 0.5f - kPodBehindStem, 0, 0});
    picture->transform().SetLocalEulerZ(kUpright);
    AddSprite(picture, kArt + "pod", {kPodWidth + 2 * kShadowRoom, kPodLength + 2 * kShadowRoom}, kPodOrder);

    for (int i = 0; i < PeaGroup::kPeas; ++i) {
        GameObject* pea = pod->AddChild("Pea" + std::to_string(i));
        pea->SetLayer(kPeaLayer);
        const Vec2 p = PeaPosition(i);
        pea->transform().SetLocalPosition({p.x, p.y, 0});
        pea->transform().SetLocalEulerZ(kUpright);
        const float d = 2 * kPeaRadius * kPeaSizes[i];
        AddSprite(pea, kArt + "pea", {d, d}, kPeaOrder);
        pea->AddComponent<CircleCollider2D>(kPeaTrigger)->SetTrigger(true);
        GameObject* empty = pea->AddChild("Broken");
        AddSprite(empty, kArt + "pea_empty", {d * 1.1f, d * 1.1f}, kEmptyOrder);
        empty->SetActive(false);
        auto* component = pea->AddComponent<Pea>();
        component->mPeaGroup = group;
        component->mPeaBroken = empty;
        component->mPeaDropPrefab = kDropTemplate;
    }
}

}  // namespace

Vec2 PeaPosition(int i) {
    return {kFirstPea + kPeaPitch * i, 0};
}

void BuildScene(GameObject* root) {
    Resources::RegisterTemplate(kPodTemplate, BuildPod);
    Resources::RegisterTemplate(kDropTemplate, BuildDrop);
    const Vec2 half = kPlatterSize * 0.5f + Vec2{kScreenMargin, kScreenMargin};
    Rect area{kPlatterCentre.x - half.x, kPlatterCentre.y - half.y, 2 * half.x, 2 * half.y};
    if (App::IsLandscape()) area.w = kBowlCentre.x + kBowlSize * 0.5f + kScreenMargin - area.x;
    Camera* camera = MiniCommon::BuildToyStage(root, {0, 0}, Color::RGB(0xf1dcc0), area);
    root->GetComponent<PhysicsWorld2D>()->SetLayerCollision(kPeaLayer, kPeaLayer, false);

    GameObject* platter = root->AddChild("Platter");
    platter->transform().SetLocalPosition({kPlatterCentre.x, kPlatterCentre.y, 0});
    AddSprite(platter, kArt + "platter", kPlatterSize + Vec2{0.4f, 0.4f}, kPlatterOrder);
    if (App::IsLandscape()) {
        GameObject* bowl = root->AddChild("Bowl");
        bowl->transform().SetLocalPosition({kBowlCentre.x, kBowlCentre.y, 0});
        AddSprite(bowl, kArt + "bowl", {kBowlSize, kBowlSize}, kPlatterOrder);
    }

    auto* game = root->AddComponent<Game>();
    game->mPeaGroupPrefab = kPodTemplate;
    for (int slot = 0; slot < 2; ++slot)
        if (GameObject* pod = Resources::Instantiate(kPodTemplate, root))
            pod->GetComponent<PeaGroup>()->PlaceInSlot(slot);
    game->mTrigger =
        MiniCommon::AddFingerMarker(root, camera, kFingerRadius, kFingerLayer, game->mPosFar.xy(), "Trigger");
    game->mText =
        MiniCommon::AddToyCounter(root, {kArt + "counter_pill", kArt + "pea", Color::RGB(0x3f6b24)});
    // The pops start at once: their takes are made now, not at the first pea.
    game->mPops = MiniCommon::PreloadHitSounds(kPopRecipe, kPopTakes);
}

}  // namespace MiniPea
