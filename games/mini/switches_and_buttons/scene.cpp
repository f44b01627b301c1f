// Layout, animations and art of the switch panel: lever switches with their lamps on top, a row
// of toggles, and two rows of coloured push buttons, on a walnut-rimmed board.
#include "games/mini/switches_and_buttons/scene.h"

#include <string>
#include <vector>

#include "app/game_shell.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/finger_marker.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/switches_and_buttons/game.h"
#include "games/mini/switches_and_buttons/switch1.h"
#include "games/mini/switches_and_buttons/switch2.h"
#include "games/mini/switches_and_buttons/switch3.h"

namespace MiniSwitchesAndButtons {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/SwitchesAndButtons/";
constexpr int kPanelOrder = 0, kBaseOrder = 2, kPartOrder = 3, kGlowOrder = 4;
constexpr float kMargin = 0.3f;

// The lever leans left at rest and right when thrown.
constexpr float kLeverRest = 38, kLeverThrown = -38;
const Color kClear{1, 1, 1, 0}, kFull{1, 1, 1, 1};
const char* const kCapColours[kButtonCount] = {"red", "yellow", "blue", "green", "orange", "purple"};

// Where everything goes: a tall board in portrait, a wide one otherwise (its art has the
// grooves between the sections drawn where these put them).
struct Layout {
    Vec2 board;  // size, world units
    std::string art;
    std::vector<Vec2> levers, toggles, buttons;
};

Layout PanelLayout() {
    if (!App::IsLandscape() && !App::IsTV())
        return {{8.4f, 12.4f},
                "panel_tall",
                {{-2.5f, 3.75f}, {0, 3.75f}, {2.5f, 3.75f}},
                {{-2.85f, 0.9f}, {-0.95f, 0.9f}, {0.95f, 0.9f}, {2.85f, 0.9f}},
                {{-2.5f, -2.05f}, {0, -2.05f}, {2.5f, -2.05f}, {-2.5f, -4.35f}, {0, -4.35f}, {2.5f, -4.35f}}};
    return {{14.4f, 7.4f},
            "panel_wide",
            {{-5.1f, 1.25f}, {-2.95f, 1.25f}, {-0.8f, 1.25f}},
            {{-5.55f, -2.0f}, {-3.95f, -2.0f}, {-2.35f, -2.0f}, {-0.75f, -2.0f}},
            {{1.9f, 1.45f}, {3.9f, 1.45f}, {5.9f, 1.45f}, {1.9f, -1.7f}, {3.9f, -1.7f}, {5.9f, -1.7f}}};
}

GameObject* AddControl(GameObject* panel, const std::string& name, Vec2 at, const std::string& recipe,
                       int take) {
    GameObject* obj = panel->AddChild(name);
    obj->SetLayer(kControlLayer);
    obj->transform().SetLocalPosition({at.x, at.y, 0});
    auto* audio = obj->AddComponent<AudioSource>();
    audio->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath(recipe, take)));
    return obj;
}

// A spring-loaded lever with its lamp: thrown and lit while held, swinging back after.
void BuildLever(GameObject* panel, int i, Vec2 at) {
    GameObject* lever = AddControl(panel, "Lever" + std::to_string(i), at, "switch_lever", i);
    AddSprite(lever, kArt + "lever_base", {1.3f, 1.3f}, kBaseOrder);
    GameObject* arm = lever->AddChild("Arm");
    arm->transform().SetLocalEulerZ(kLeverRest);
    auto armArt = Resources::Load<Sprite>(kArt + "lever_arm");
    if (armArt) armArt->SetPivot({0.5f, 1 - 192.0f / 220});  // the hub
    arm->AddComponent<SpriteRenderer>(armArt)->drawSize = {0.55f, 1.5f};
    arm->GetComponent<SpriteRenderer>()->sortingOrder = kPartOrder;
    GameObject* lamp = lever->AddChild("Lamp");
    lamp->transform().SetLocalPosition({0, 1.55f, 0});
    AddSprite(lamp, kArt + "lamp", {0.6f, 0.6f}, kBaseOrder);
    GameObject* glow = lamp->AddChild("Glow");
    AddSprite(glow, kArt + "lamp_glow", {1.2f, 1.2f}, kGlowOrder)->color = kClear;
    // Touching it covers the knob's whole swing and the plate, and leaves room enough between two
    // levers that a finger there presses neither.
    lever->AddComponent<BoxCollider2D>(Vec2{1.4f, 2.2f}, Vec2{0, 0.35f});

    auto* animator = lever->AddComponent<Animator>();
    animator->AddState("Rest");
    animator->AddState("Thrown", AnimationClip::Make("Throw", 0.08f)
                                     .Rotation("Arm", {{0, kLeverRest}, {0.08f, kLeverThrown}}, Ease::InOut)
                                     .Color("Lamp/Glow", {{0, kClear}, {0.05f, kFull}}));
    // The spring brings it back with a little overshoot.
    animator->AddState("Back", AnimationClip::Make("Return", 0.3f)
                                   .Rotation("Arm", {{0, kLeverThrown}, {0.3f, kLeverRest}}, Ease::BackOut)
                                   .Color("Lamp/Glow", {{0, kFull}, {0.22f, kClear}}));
    animator->AddTransition("Rest", "Thrown").When("TurnStatus", true);
    animator->AddTransition("Thrown", "Back").When("TurnStatus", false);
    animator->AddTransition("Back", "Thrown").When("TurnStatus", true);
    lever->AddComponent<Switch1>();
}

// A bat toggle that stays where it was flipped; its lamp is part of its picture.
void BuildToggle(GameObject* panel, int i, Vec2 at) {
    GameObject* toggle = AddControl(panel, "Toggle" + std::to_string(i), at, "switch_toggle", i);
    auto* look = AddSprite(toggle, kArt + "toggle_off", {1.2f, 1.8f}, kBaseOrder);
    // A little narrower than its plate: a finger between two toggles flips neither.
    toggle->AddComponent<BoxCollider2D>(Vec2{1.0f, 1.8f});
    auto* sw = toggle->AddComponent<Switch2>();
    sw->mSpriteOff = look->sprite;
    sw->mSpriteOn = Resources::Load<Sprite>(kArt + "toggle_on");
}

// A round push button: the cap sinks while pressed and clicks at the top of its way back.
void BuildButton(GameObject* panel, int i, Vec2 at) {
    GameObject* button = AddControl(panel, "Button" + std::to_string(i), at, "button_click", i);
    AddSprite(button, kArt + "button_bezel", {1.7f, 1.7f}, kBaseOrder);
    GameObject* cap = button->AddChild("Cap");
    AddSprite(cap, kArt + "button_cap_" + kCapColours[i], {1.3f, 1.3f}, kPartOrder);
    // The cap, and a little of the bezel round it.
    button->AddComponent<CircleCollider2D>(0.7f);

    const Color pressed = Color::RGB(0xd2d2d2);
    auto* animator = button->AddComponent<Animator>();
    animator->AddState("Idle");
    animator->AddState("Down", AnimationClip::Make("ButtonDown", 0.06f)
                                   .Scale("Cap", {{0, {1, 1}}, {0.06f, {0.9f, 0.9f}}})
                                   .Position("Cap", {{0, {0, 0}}, {0.06f, {0, -0.04f}}})
                                   .Color("Cap", {{0, kFull}, {0.06f, pressed}}));
    animator->AddState("Up", AnimationClip::Make("ButtonUp", 0.14f)
                                 .Scale("Cap", {{0, {0.9f, 0.9f}}, {0.14f, {1, 1}}}, Ease::BackOut)
                                 .Position("Cap", {{0, {0, -0.04f}}, {0.14f, {0, 0}}})
                                 .Color("Cap", {{0, pressed}, {0.14f, kFull}})
                                 .Event(0.14f, "OnButtonUp"));
    animator->AddTransition("Idle", "Down").When("Pressed", true);
    animator->AddTransition("Down", "Up").When("Pressed", false);
    animator->AddTransition("Up", "Down").When("Pressed", true);
    button->AddComponent<Switch3>();
}

}  // namespace

void BuildScene(GameObject* root) {
    const Layout layout = PanelLayout();
    const Vec2 half = layout.board * 0.5f + Vec2{kMargin, kMargin};
    // Seen from above; nothing falls.
    Camera* camera = MiniCommon::BuildToyStage(root, {0, 0}, Color::RGB(0xe6d8c2),
                                               {-half.x, -half.y, 2 * half.x, 2 * half.y});

    GameObject* panel = root->AddChild("Panel");
    // The art has 0.3 units of shadow around the board on each side.
    AddSprite(panel, kArt + layout.art, layout.board + Vec2{0.6f, 0.6f}, kPanelOrder);
    for (int i = 0; i < (int)layout.levers.size(); ++i) BuildLever(panel, i, layout.levers[i]);
    for (int i = 0; i < (int)layout.toggles.size(); ++i) BuildToggle(panel, i, layout.toggles[i]);
    for (int i = 0; i < (int)layout.buttons.size(); ++i) BuildButton(panel, i, layout.buttons[i]);

    // The hand presses: a solid collider, whose touches of the (static) controls are reported.
    GameObject* hand = MiniCommon::AddFingerMarker(root, camera, kHandRadius, kHandLayer, Game::kHandAway);
    hand->GetComponent<CircleCollider2D>()->SetTrigger(false);
    hand->GetComponent<Rigidbody2D>()->SetUseFullKinematicContacts(true);

    auto* game = root->AddComponent<Game>();
    game->mHand = hand;
    game->mCamera = camera;
}

}  // namespace MiniSwitchesAndButtons
