// Layout, physics and art of the pool table: felt, frame, cushions and pockets, seen in perspective.
#include "games/mini/pool/scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/game_shell.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/pool/ball_audio.h"
#include "games/mini/pool/ball_look.h"
#include "games/mini/pool/ball_red.h"
#include "games/mini/pool/ball_white.h"
#include "games/mini/pool/border_audio.h"
#include "games/mini/pool/game.h"
#include "games/mini/pool/hole.h"
#include "games/mini/pool/rolling_friction.h"
#include "i18n/screen_adapters.h"

namespace MiniPool {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/Pool/";
const std::string kRedBallTemplate = "Games/Mini/Pool/Prefab/BallRed";
const std::string kHandEmoji = "Emoji/\xF0\x9F\x91\x86";  // backhand index pointing up

// Draw order, back to front.
constexpr int kDecorOrder = -1, kTableOrder = 0, kPlateOrder = 1, kShadowOrder = 2, kLightOrder = 3,
              kAimOrder = 4, kBallOrder = 5, kHandOrder = 8;

// The table's art is the frame and its soft shadow: 0.3 units of shadow on every side.
constexpr float kRailInnerX = kTableHalfWidth + kCushionDepth, kRailInnerY = kTableHalfLength + kCushionDepth;
constexpr float kTableArtW = 2 * (kRailInnerX + kRailWidth + 0.3f),
                kTableArtH = 2 * (kRailInnerY + kRailWidth + 0.3f);

// Pocket mouths: how far the cushions' noses stop short of a corner, of a side pocket's centre
// line, and where their backs end (the jaws narrow toward the pocket, as on a real table).
constexpr float kCornerMouth = 0.48f, kSideMouth = 0.36f, kSideBack = 0.26f;
// Pocket centres and how close a ball must come to drop: generous, this is a toy.
constexpr Vec2 kCornerPocket{kTableHalfWidth + 0.08f, kTableHalfLength + 0.08f};
constexpr Vec2 kSidePocket{kTableHalfWidth + 0.16f, 0};
constexpr float kCornerReach = 0.28f, kSideReach = 0.26f;

// Felt and rubber. Box2D bounces a pair by the livelier of its two materials, so the balls'
// bounciness also sets the cushions'; rolling on cloth is linear damping plus a steady drag.
constexpr float kBallBounce = 0.9f, kBallFriction = 0.05f;
constexpr float kCushionBounce = 0.75f, kCushionFriction = 0.1f;
constexpr float kRollDamping = 0.55f, kRollDrag = 1.1f;

// Takes of the balls' clack picked from at random.
constexpr int kClackTakes = 6;
const std::string kClack = "clack", kCushionSound = "pool_cushion", kDropSound = "pool_drop";

// The counter's plate, below the table.
constexpr Vec2 kPlateSize{1.9f, 0.72f};
constexpr float kPlateY = -(kRailInnerY + kRailWidth) - 0.6f;

std::shared_ptr<AudioClip> Clip(const std::string& recipe, int take) {
    return Resources::Load<AudioClip>(MiniCommon::SynthClipPath(recipe, take));
}

// The sounds every ball carries: clack takes against other balls, the drop into a pocket.
void AddBallAudio(GameObject* ball) {
    ball->AddComponent<AudioSource>();
    auto* audio = ball->AddComponent<BallAudio>();
    for (int t = 0; t < kClackTakes; ++t) audio->mAudioHits.push_back(Clip(kClack, t));
    audio->mAudioDrop = Clip(kDropSound, 0);
}

// A ball's body and look, shared by the white ball and the red template.
void BuildBallBody(GameObject* ball, const std::string& art) {
    ball->SetLayer(kBallLayer);
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->SetLinearDamping(kRollDamping);
    // The shine on the picture comes from the room's lamp, so the picture never turns.
    body->SetFreezeRotation(true);
    // A full-power shot covers about a ball's width per step: swept against the other balls too.
    body->SetBullet(true);
    auto* collider = ball->AddComponent<CircleCollider2D>(kBallRadius);
    collider->SetBounciness(kBallBounce);
    collider->SetFriction(kBallFriction);
    ball->AddComponent<RollingFriction>()->deceleration = kRollDrag;
    auto* sprite = AddSprite(ball, kArt + art, {2 * kBallRadius, 2 * kBallRadius}, kBallOrder);
    // The lamp hangs above the top left of the table.
    GameObject* shadow = ball->AddChild("Shadow");
    shadow->transform().SetLocalPosition({0.06f, -0.09f, 0});
    AddSprite(shadow, kArt + "ball_shadow", {2.5f * kBallRadius, 2.5f * kBallRadius}, kShadowOrder);
    shadow->AddComponent<BallShadow>()->mBall = sprite;
}

void BuildRedBall(GameObject* root) {
    BuildBallBody(root, "ball_red");
    root->AddComponent<BallRed>();
    AddBallAudio(root);
}

// The white ball with its light ring, power bar and aiming line.
BallWhite* BuildWhiteBall(GameObject* root) {
    GameObject* ball = root->AddChild("BallWhite");
    ball->transform().SetLocalPosition(BallWhite::kSpot);
    BuildBallBody(ball, "ball_white");
    AddBallAudio(ball);
    auto* white = ball->AddComponent<BallWhite>();

    GameObject* light = ball->AddChild("Light");
    AddSprite(light, kArt + "light_ring", {4 * kBallRadius, 4 * kBallRadius}, kLightOrder);
    light->AddComponent<LightPulse>();
    white->mLight = light;

    // The bar's art is one unit long from the ball's centre: the power object's x scale is the
    // pull in units.
    GameObject* power = ball->AddChild("Power");
    GameObject* bar = power->AddChild("Bar");
    bar->transform().SetLocalPosition({0.5f, 0, 0});
    AddSprite(bar, kArt + "power_bar", {1, 0.28f}, kAimOrder);
    power->SetActive(false);
    white->mPower = power;

    GameObject* direct = ball->AddChild("Direct");
    GameObject* line = direct->AddChild("Line");
    line->transform().SetLocalPosition({kBallRadius + 0.12f + 1.2f, 0, 0});
    AddSprite(line, kArt + "direction", {2.4f, 0.3f}, kAimOrder);
    direct->SetActive(false);
    white->mDirect = direct;
    return white;
}

// One cushion: a wedge of rubber whose nose faces the felt, with its own thump.
void AddCushion(GameObject* table, int index, std::vector<Vec2> outline) {
    GameObject* cushion = table->AddChild("Cushion" + std::to_string(index));
    cushion->SetLayer(kCushionLayer);
    auto* collider = cushion->AddComponent<PolygonCollider2D>(std::move(outline));
    collider->SetBounciness(kCushionBounce);
    collider->SetFriction(kCushionFriction);
    // Each cushion its own take, so a ball running round the table does not repeat one sample.
    cushion->AddComponent<AudioSource>(Clip(kCushionSound, index));
    cushion->AddComponent<BorderAudio>();
}

void AddPocket(GameObject* table, Vec2 centre, float reach) {
    GameObject* hole = table->AddChild(Hole::kName);
    hole->SetLayer(kHoleLayer);
    hole->transform().SetLocalPosition({centre.x, centre.y, 0});
    hole->AddComponent<CircleCollider2D>(reach)->SetTrigger(true);
    hole->AddComponent<Hole>();
}

// What lies beside the table, seen on wide screens: a cue, a chalk cube and the empty rack. All
// of it stays out of sight on a tall screen even with the camera backed away.
void BuildDecor(GameObject* root) {
    GameObject* decor = root->AddChild("Decor");
    const struct {
        const char* art;
        Vec2 at, size;
        float angle;
    } pieces[] = {
        {"cue", {-6.1f, -0.3f}, {10, 0.4f}, 84},
        {"chalk", {5.6f, -3.2f}, {0.6f, 0.6f}, 14},
        {"rack", {6.6f, 2.3f}, {2.4f, 2.25f}, -9},
    };
    for (const auto& p : pieces) {
        GameObject* piece = decor->AddChild(p.art);
        piece->transform().SetLocalPosition({p.at.x, p.at.y, 0});
        piece->transform().SetLocalEulerZ(p.angle);
        AddSprite(piece, kArt + p.art, p.size, kDecorOrder);
    }
}

void BuildTable(GameObject* root) {
    GameObject* table = root->AddChild("Table");
    AddSprite(table, kArt + "table", {kTableArtW, kTableArtH}, kTableOrder);
    const float w = kTableHalfWidth, h = kTableHalfLength, c = kCushionDepth;
    // The short cushions at the head and foot, then the four long ones, each from nose to back.
    int n = 0;
    for (float sy : {1.0f, -1.0f})
        AddCushion(table, n++,
                   {{-w + kCornerMouth, h * sy},
                    {w - kCornerMouth, h * sy},
                    {w - kCornerMouth + c, (h + c) * sy},
                    {-w + kCornerMouth - c, (h + c) * sy}});
    for (float sx : {1.0f, -1.0f})
        for (float sy : {1.0f, -1.0f})
            AddCushion(table, n++,
                       {{w * sx, kSideMouth * sy},
                        {(w + c) * sx, kSideBack * sy},
                        {(w + c) * sx, (h - kCornerMouth + c) * sy},
                        {w * sx, (h - kCornerMouth) * sy}});
    // Behind the pockets the wooden rail stops a ball the pocket did not catch.
    GameObject* rail = table->AddChild("Rail");
    rail->SetLayer(kCushionLayer);
    rail->AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-kRailInnerX, -kRailInnerY},
                                                         {kRailInnerX, -kRailInnerY},
                                                         {kRailInnerX, kRailInnerY},
                                                         {-kRailInnerX, kRailInnerY}},
                                       true)
        ->SetBounciness(kCushionBounce);
    for (float sx : {1.0f, -1.0f}) {
        for (float sy : {1.0f, -1.0f})
            AddPocket(table, {kCornerPocket.x * sx, kCornerPocket.y * sy}, kCornerReach);
        AddPocket(table, {kSidePocket.x * sx, 0}, kSideReach);
    }
}

// The camera sits on the table's axis, looking down +z at it; the field of view makes the table
// plane 7.5 units across on a tall phone.
Camera* BuildCamera(GameObject* root, float z) {
    GameObject* obj = root->AddChild("Camera");
    obj->transform().SetPosition({0, 0, z});
    auto* camera = obj->AddComponent<Camera>();
    camera->orthographic = false;
    camera->backgroundColor = Color::RGB(0xe6d2b2);
    obj->AddComponent<App::PerspecCameraAdapter>();
    return camera;
}

// The shot counter: a label on a screen overlay, kept over the plate by the game.
Text* BuildScore(GameObject* root, float cameraDistance) {
    GameObject* canvasObj = root->AddChild("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->sortingOrder = 0;  // below the shell's canvas
    canvas->referenceResolution = App::DesignSize();
    canvasObj->AddComponent<RectTransform>();
    // Sized to the plate as the camera first sees it.
    const double fov = App::ScreenRule::FieldOfView(Screen::aspect(), cameraDistance);
    const float pixelsPerUnit = Screen::height() / (2 * cameraDistance * (float)std::tan(fov * kDeg2Rad / 2));
    const float unitsPerCanvas = pixelsPerUnit / canvas->scaleFactor();
    GameObject* label = ui::Node(canvasObj, "Score", ui::kBottomLeft, ui::kCenter, {0, 0},
                                 {kPlateSize.x * 0.5f * unitsPerCanvas, kPlateSize.y * unitsPerCanvas});
    Text* text = ui::AddText(label, "0", (int)std::lround(kPlateSize.y * 0.55f * unitsPerCanvas),
                             Color::RGB(0xfff1cf));
    text->bold = true;
    text->shadowColor = Color(0, 0, 0, 0.35f);
    text->wrap = false;
    return text;
}

}  // namespace

void BuildScene(GameObject* root) {
    Resources::RegisterTemplate(kRedBallTemplate, BuildRedBall);
    auto* game = root->AddComponent<Game>();
    // Seen from above: no gravity; the cloth slows the balls.
    auto* world = root->AddComponent<PhysicsWorld2D>(Vec2{0, 0});
    // Slow balls still bounce off a cushion instead of sticking to it.
    world->SetBounceThreshold(0.2f);

    game->mCamera = BuildCamera(root, game->mCameraZ);
    BuildDecor(root);
    BuildTable(root);
    game->mWhiteBall = BuildWhiteBall(root);
    game->mRedBallList = root->AddChild("RedBalls");
    game->mRedBallPrefab = kRedBallTemplate;
    game->m_DragLayers = LayerBit(kBallLayer);

    GameObject* hand = root->AddChild("Hand");
    GameObject* finger = hand->AddChild("Finger");
    // The emoji's fingertip, not its middle, is on the aiming point.
    finger->transform().SetLocalPosition({0.06f, -0.38f, 0});
    AddSprite(finger, kHandEmoji, {0.85f, 0.85f}, kHandOrder);
    hand->SetActive(false);
    game->mHand = hand;

    GameObject* plate = root->AddChild("ScorePlate");
    plate->transform().SetLocalPosition({0, kPlateY, 0});
    AddSprite(plate, kArt + "score_plate", kPlateSize, kPlateOrder);
    game->mScoreBg = plate;
    game->mScore = BuildScore(root, std::fabs(game->mCameraZ));
}

}  // namespace MiniPool
