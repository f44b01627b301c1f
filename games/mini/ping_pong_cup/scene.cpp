// Layout, physics and art of the ping-pong cup toy: a table corner against a warm wall, seen from the side.
#include "games/mini/ping_pong_cup/scene.h"

#include <string>
#include <vector>

#include "app/game_shell.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_builder.h"
#include "games/mini/common/dashed_line.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_canvas.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/common/toy_view.h"
#include "games/mini/ping_pong_cup/ball.h"
#include "games/mini/ping_pong_cup/game.h"
#include "games/mini/ping_pong_cup/triggers.h"

namespace MiniPingPongCup {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/PingPongCup/";
// Draw order, back to front. The ball passes between the cup's inside and its front, so it is
// seen dropping into the cup rather than over it.
constexpr int kWallOrder = 0, kTableOrder = 1, kLineOrder = 4, kShelfOrder = 5, kCupBackOrder = 6,
              kBallOrder = 7, kCupFrontOrder = 8;
// The area the camera keeps whole: the table's front edge up to a little above the high cups.
constexpr Rect kPlayArea{-3.75f, -5.4f, 7.5f, 10.4f};
// The cup's art is 1.3 x 1.5 units with the foot 0.05 above its lower edge.
constexpr Vec2 kCupArtSize{1.3f, 1.5f};
constexpr float kCupArtLift = 0.7f;

void BuildWallAndTable(GameObject* root, Rect view) {
    // A little larger than the view, so no rounding of the screen's edge shows a seam.
    view = {view.x - 0.1f, view.y - 0.1f, view.w + 0.2f, view.h + 0.2f};
    GameObject* wall = root->AddChild("Wall");
    wall->transform().SetLocalPosition({view.Center().x, view.Center().y, 1});
    AddSprite(wall, kArt + "wall", {view.w, view.h}, kWallOrder);

    // The table runs across the whole view; its top is the floor the ball rests on. Its edge
    // and the shade under it are plain bands, so any screen width stretches them without harm;
    // the legs keep their shape.
    constexpr float kEdge = 0.34f;
    GameObject* edge = root->AddChild("Table");
    edge->transform().SetLocalPosition({view.Center().x, kTableTop - kEdge / 2 + 0.06f, 0.5f});
    AddSprite(edge, kArt + "table_top", {view.w, kEdge}, kTableOrder + 1);
    const float underTop = kTableTop - kEdge + 0.08f, underH = underTop - view.y;
    GameObject* under = root->AddChild("UnderTable");
    under->transform().SetLocalPosition({view.Center().x, underTop - underH / 2, 0.6f});
    AddSprite(under, kArt + "under_table", {view.w, underH}, kTableOrder);
    for (float x : {view.x + 0.8f, view.x + view.w - 0.8f}) {
        GameObject* leg = root->AddChild("Leg");
        leg->transform().SetLocalPosition({x, underTop - 0.9f, 0.55f});
        AddSprite(leg, kArt + "table_leg", {0.6f, 1.8f}, kTableOrder);
    }
    // The net post clamped to the table's side: the corner of a real table.
    GameObject* net = root->AddChild("Net");
    net->transform().SetLocalPosition({view.x + view.w - 0.45f, kTableTop + 0.42f, 0.45f});
    AddSprite(net, kArt + "net_post", {0.9f, 1.2f}, kTableOrder + 2);
}

// A dashed chalk line across the play area, drawn as one mesh of dashes.
void BuildReleaseLine(GameObject* root, Game* game, Rect open) {
    GameObject* line = root->AddChild("Line");
    line->transform().SetLocalPosition({open.Center().x, kReleaseLineY, 0});
    line->AddComponent<BoxCollider2D>(Vec2{open.w, 0.1f})->SetTrigger(true);
    line->AddComponent<Line>();
    MiniCommon::AddDashedLine(line, open.w - 0.2f, {}, kLineOrder);
    game->mLine = line;
}

// A paper cup on a little wall shelf, both on one kinematic body: a touch finds it but cannot
// pick it up. The walls lean out like a real cup's; inside, the mouth and the bottom triggers.
GameObject* BuildCup(GameObject* parent) {
    GameObject* cup = parent->AddChild("Cup");
    cup->SetLayer(kCupLayer);
    cup->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    const float f = kCupFootHalfWidth, r = kCupRimHalfWidth, w = kCupWall, h = kCupHeight;
    for (float side : {-1.0f, 1.0f}) {
        auto* wall = cup->AddComponent<PolygonCollider2D>(
            std::vector<Vec2>{{side * f, 0}, {side * (f - w), 0}, {side * (r - w), h}, {side * r, h}});
        wall->SetBounciness(0.35f);
        wall->SetFriction(0.4f);
    }
    cup->AddComponent<BoxCollider2D>(Vec2{2 * f, w}, Vec2{0, w / 2})->SetBounciness(0.2f);
    cup->AddComponent<BoxCollider2D>(Vec2{1.7f, 0.14f}, Vec2{0, -0.07f})->SetBounciness(0.5f);  // the shelf

    GameObject* mouth = cup->AddChild("Mouth");
    mouth->SetLayer(kCupLayer);
    mouth->transform().SetLocalPosition({0, h - 0.1f, 0});
    mouth->AddComponent<BoxCollider2D>(Vec2{2 * (r - w) - 0.06f, 0.16f})->SetTrigger(true);
    mouth->AddComponent<PreTrigger>();
    GameObject* bottom = cup->AddChild("Bottom");
    bottom->SetLayer(kCupLayer);
    bottom->transform().SetLocalPosition({0, w + 0.12f, 0});
    bottom->AddComponent<BoxCollider2D>(Vec2{2 * (f - w) - 0.12f, 0.2f})->SetTrigger(true);
    bottom->AddComponent<Trigger>();

    GameObject* shelf = cup->AddChild("Shelf");
    shelf->transform().SetLocalPosition({0, -0.32f, 0.1f});
    AddSprite(shelf, kArt + "shelf", {1.9f, 0.7f}, kShelfOrder);
    GameObject* back = cup->AddChild("Inside");
    back->transform().SetLocalPosition({0, kCupArtLift, 0.05f});
    AddSprite(back, kArt + "cup_back", kCupArtSize, kCupBackOrder);
    GameObject* front = cup->AddChild("Front");
    front->transform().SetLocalPosition({0, kCupArtLift, -0.2f});
    AddSprite(front, kArt + "cup_front", kCupArtSize, kCupFrontOrder);
    return cup;
}

GameObject* BuildBall(GameObject* root) {
    GameObject* ball = root->AddChild("Ball");
    ball->SetLayer(kBallLayer);
    ball->transform().SetLocalPosition({kBallStart.x, kBallStart.y, 0});
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->SetLinearDamping(0.15f);  // a light ball feels the air
    // Its shine comes from the room's light, not from the ball: the picture must not spin.
    body->SetFreezeRotation(true);
    body->SetBullet(true);
    auto* collider = ball->AddComponent<CircleCollider2D>(kBallRadius);
    collider->SetBounciness(0.72f);
    collider->SetFriction(0.2f);
    auto* audio = ball->AddComponent<AudioSource>();
    audio->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath(Ball::kBounceRecipe, 0)));
    ball->AddComponent<Ball>();
    GameObject* picture = ball->AddChild("Picture");
    picture->transform().SetLocalScale(Game::kBallPictureScale);
    const float d = 2 * kBallRadius / Game::kBallPictureScale.x;
    AddSprite(picture, kArt + "ball", {d, d}, kBallOrder);
    return ball;
}

Text* BuildScore(GameObject* root) {
    GameObject* canvas = MiniCommon::AddToyCanvas(root);
    // Top middle, between the gold and the settings button; on a wide screen the first cup stands
    // there, so the count moves up beside the settings button.
    GameObject* pill = App::IsLandscape() ? ui::Node(canvas, "Score", ui::kTopRight, {-130, -26}, {190, 70})
                                          : ui::Node(canvas, "Score", ui::kTop, {0, -26}, {190, 70});
    ui::AddImage(pill, kArt + "score_pill")->raycastTarget = false;
    ui::AddImage(ui::Node(pill, "Icon", ui::kLeft, {20, 2}, {48, 56}), kArt + "cup_front")->raycastTarget =
        false;
    Text* label = ui::AddText(ui::Node(pill, "Count", ui::kLeft, ui::kLeft, {76, 0}, {100, 60}), "0", 40,
                              Color::RGB(0x5a3b26), TextAlign::MiddleLeft);
    label->bold = true;
    return label;
}

}  // namespace

void BuildScene(GameObject* root) {
    Camera* camera = MiniCommon::BuildToyStage(root, {0, -9.81f}, Color::RGB(0xf3e5cf), kPlayArea);
    const Rect view = MiniCommon::VisibleWorldRect(camera);
    const Rect open = MiniCommon::OpenWorldRect(camera);
    BuildWallAndTable(root, view);
    // The play area's edges: the table below, the screen's sides, the shell's band above.
    const float top = open.y + open.h;
    GameObject* area = root->AddChild("PlayArea");
    area->transform().SetLocalPosition({open.Center().x, (kTableTop + top) / 2, 0});
    MiniCommon::AddWalls(area, {open.w / 2, (top - kTableTop) / 2}, 0.6f, 0.3f);

    auto* game = root->AddComponent<Game>();
    game->mCamera = camera;
    game->m_DragLayers = LayerBit(kBallLayer) | LayerBit(kCupLayer);
    BuildReleaseLine(root, game, open);
    // The cup's places are local to this stand; it sits a little behind the ball, so a touch on
    // the ball in the cup's mouth finds the ball.
    GameObject* stand = root->AddChild("CupStand");
    stand->transform().SetLocalPosition({0, 0, 0.2f});
    game->mCup = BuildCup(stand);
    game->mBall = BuildBall(root);
    game->mScore = BuildScore(root);
}

}  // namespace MiniPingPongCup
