// Layout, physics and art of the psychedelic swing: two striped rods and a spiral disc hung in a
// chain from a hub, in front of a fast rainbow ring, with a pointer keeping time above.
#include "games/mini/psychedelic_swing/scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/hinge_joint_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/psychedelic_swing/game.h"
#include "games/mini/psychedelic_swing/link.h"

namespace PsychedelicSwing {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/PsychedelicSwing/";
// A heavier pull than the earth's: the swing keeps a lively beat of about three seconds.
constexpr Vec2 kGravity{0, -12};
// The chain: rods joint to joint, and the disc at the end, hung from a point near its top.
constexpr float kUpperRod = 2.3f, kLowerRod = 1.9f, kBobRadius = 0.85f;
constexpr float kBobEye = 0.78f * kBobRadius;
// Light pieces that lose a little to the air: the marks' pushes then hold the swing at the
// speed where they stop (a piece slower than Link::kPushBelow at the bottom is pushed).
constexpr float kRodMass = 0.2f, kBobMass = 0.3f, kAirDrag = 0.04f;
// The rod art: 90 x 460 with the joint eyes 45 from each end.
constexpr float kRodArtWidth = 90, kRodArtLength = 460, kRodArtEyes = 370;

constexpr int kBackdropOrder = -10, kStandOrder = -5, kRingOrder = -2, kHandOrder = 0, kSwingOrder = 2,
              kHubOrder = 6;

Rigidbody2D* AddPiece(GameObject* swing, const std::string& name, Vec2 centre, float mass) {
    GameObject* piece = swing->AddChild(name);
    piece->SetLayer(kLinkLayer);
    piece->transform().SetLocalPosition({centre.x, centre.y, 0});
    auto* body = piece->AddComponent<Rigidbody2D>();
    body->SetMass(mass);
    body->SetLinearDamping(kAirDrag);
    body->SetAngularDamping(kAirDrag);
    piece->AddComponent<Link>();
    return body;
}

// Hangs `body` from `from` (nullptr: the pivot in the world) at its own point `anchor`.
void Hang(Rigidbody2D* body, Rigidbody2D* from, Vec2 anchor) {
    auto* hinge = body->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(from);
    hinge->SetAnchor(anchor);
}

Rigidbody2D* AddRod(GameObject* swing, const std::string& name, const std::string& art, float top,
                    float length, int order) {
    Rigidbody2D* rod = AddPiece(swing, name, {kPivot.x, top - length / 2}, kRodMass);
    const float width = length * kRodArtWidth / kRodArtEyes;
    rod->gameObject()->AddComponent<BoxCollider2D>(Vec2{width * 0.8f, length});
    AddSprite(rod->gameObject(), kArt + art, {width, length * kRodArtLength / kRodArtEyes}, order);
    return rod;
}

// The swing: an upper rod from the pivot, a lower rod from its end, the disc from that one's.
// Every piece is driven; the upper rod is the clock the pointer follows.
GameObject* BuildSwing(GameObject* root) {
    GameObject* swing = root->AddChild("Swing");
    Rigidbody2D* upper = AddRod(swing, "UpperRod", "rod_upper", kPivot.y, kUpperRod, kSwingOrder);
    Hang(upper, nullptr, {0, kUpperRod / 2});
    const float elbow = kPivot.y - kUpperRod;
    Rigidbody2D* lower = AddRod(swing, "LowerRod", "rod_lower", elbow, kLowerRod, kSwingOrder + 1);
    Hang(lower, upper, {0, kLowerRod / 2});
    const float wrist = elbow - kLowerRod;
    Rigidbody2D* bob = AddPiece(swing, "Bob", {kPivot.x, wrist - kBobEye}, kBobMass);
    bob->gameObject()->AddComponent<CircleCollider2D>(kBobRadius);
    AddSprite(bob->gameObject(), kArt + "bob", {kBobRadius * 300 / 140, kBobRadius * 300 / 140},
              kSwingOrder + 2);
    Hang(bob, lower, {0, kBobEye});
    return upper->gameObject();
}

// The two marks across the bottom of the swing: tall thin triggers every piece crosses there.
void BuildMarks(GameObject* root) {
    for (const char* name : {"F1", "F2"}) {
        GameObject* mark = root->AddChild(name);
        mark->SetLayer(kMarkLayer);
        const float x = kPivot.x + (name[1] == '1' ? -kMarkOffset : kMarkOffset);
        const float bottom = kPivot.y - kUpperRod - kLowerRod - kBobEye - kBobRadius - 0.2f;
        mark->transform().SetLocalPosition({x, (kPivot.y - 0.4f + bottom) / 2, 0});
        mark->AddComponent<BoxCollider2D>(Vec2{0.08f, kPivot.y - 0.4f - bottom})->SetTrigger(true);
    }
}

// A picture centred on the pivot, or hung there by its own point `pivot` (0..1 from the bottom left).
GameObject* AtPivot(GameObject* root, const std::string& name, const std::string& art, Vec2 size, int order,
                    Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* obj = root->AddChild(name);
    obj->transform().SetLocalPosition({kPivot.x, kPivot.y, 0});
    SpriteRenderer* look = AddSprite(obj, kArt + art, size, order);
    if (look->sprite) look->sprite->SetPivot(pivot);
    return obj;
}

}  // namespace

void BuildScene(GameObject* root) {
    // The swing's whole sweep, the pointer above and the stand's foot below.
    const Rect area{-5.2f, -6.1f, 10.4f, 11.7f};
    Camera* camera = MiniCommon::BuildToyStage(root, kGravity, Color::RGB(0x2a0b4f), area);
    // The backdrop and the stand hold still beneath the ring and the swing.
    camera->keepStillBackdrop = true;
    // The pieces hang in a chain and pass through each other: only the marks are touched.
    PhysicsWorld2D::Of(root)->SetLayerCollision(kLinkLayer, kLinkLayer, false);

    GameObject* ring = AtPivot(root, "Ring", "ring", {6.64f, 6.64f}, kRingOrder);
    AtPivot(root, "Backdrop", "backdrop", {34, 34}, kBackdropOrder);
    // The stand hangs from the pivot's point at its top; the pointer turns about its hub.
    AtPivot(root, "Stand", "stand", {5, 8.5f}, kStandOrder, {0.5f, 1});
    GameObject* hand =
        AtPivot(root, "Pointer", "pointer", {2.3f, 2.3f * 400 / 300}, kHandOrder, {0.5f, 1 - 340.0f / 400});
    GameObject* clock = BuildSwing(root);
    BuildMarks(root);
    AtPivot(root, "Hub", "hub", {0.72f, 0.72f}, kHubOrder);

    auto* game = root->AddComponent<Game>();
    game->mHand = hand;
    game->mClock = clock;
    game->mRing = ring;
}

}  // namespace PsychedelicSwing
