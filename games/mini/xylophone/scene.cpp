// Layout, camera and art of the xylophone: rosewood bars on a walnut frame, seen from above and in
// front, with a mallet to play them.
#include "games/mini/xylophone/scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/game_shell.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/physics_world_3d.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/xylophone/fx.h"
#include "games/mini/xylophone/game.h"
#include "games/mini/xylophone/solid_mesh.h"
#include "games/mini/xylophone/xylophone.h"

namespace MiniXylophone {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/Xylophone/";
const std::string kFxTemplate = "Games/Mini/Xylophone/Prefab/Fx";

// The camera looks down at the bars this steeply, with a narrow lens so the far bars are not
// much smaller than the near ones.
constexpr float kPitch = 66;
constexpr float kFieldOfView = 38;

// A bar rests on the frame at its vibration nodes, 22.4% of its length from each end.
constexpr float kNodeOffset = 0.5f - 0.224f;
// The frame: two rails under the nodes, joined at both ends; felt between rails and bars.
constexpr float kRailWidth = 0.24f;
constexpr float kRailBottom = 0.03f;
constexpr float kFeltThickness = 0.03f;
constexpr float kRailTop = kBarTop - kBarThickness - kFeltThickness;
constexpr float kRailOverhang = 0.5f;  // past the outermost bars
// The mallet lies on the mat in front of the bars and to the right while no one plays: this far
// out from the frame, and this far in from its right end.
constexpr float kRestOut = 0.55f, kRestIn = 0.9f;
// The felt mat the xylophone stands on reaches this far past the frame.
constexpr float kMatMargin = 1.1f;
// How far above and below the bars a bar's hit zone reaches (the mallet moves on a slanted
// plane square to the camera, so it crosses the bars at different heights).
constexpr float kHitZoneHeight = 8;

// Draw order: the mat, the frame's shadow, the frame, the bars (outer ones first), effects, the
// mallet.
constexpr int kMatOrder = -20, kShadowOrder = -10, kFrameOrder = 0, kBarOrder = 10, kFxOrder = 40,
              kMalletOrder = 50;

// Rosewood from the deep low bars to the lighter high ones; the walnut frame and its felt.
const Color kLowBar = Color::RGB(0xa9592c), kHighBar = Color::RGB(0xd08b4a);
const Color kWalnut = Color::RGB(0x6e4528), kFelt = Color::RGB(0xb3443a);
const Color kTable = Color::RGB(0xe9dcc6), kMat = Color::RGB(0x9cbfa9), kMatEdge = Color::RGB(0x86ad96);

struct Fit {
    Vec3 forward;
    float depth;  // of the bars' middle: the mallet stays this far from the camera
};

// Turns the camera down at the xylophone (turned by `yaw` about the vertical first) and places
// it so that `points` fill the screen below the shell's band as far as they can, centred there.
Fit FitCamera(Camera* camera, float yaw, const std::vector<Vec3>& points, Vec3 middle) {
    camera->orthographic = false;
    camera->fieldOfView = kFieldOfView;
    const Quat turn = Quat::AxisAngle({0, 1, 0}, yaw) * Quat::AxisAngle({1, 0, 0}, kPitch);
    camera->transform().SetRotation(turn);
    const Vec3 forward = turn.Rotate({0, 0, 1}), right = turn.Rotate({1, 0, 0}), up = turn.Rotate({0, 1, 0});
    const float w = (float)Screen::width(), h = (float)Screen::height();
    const float band = App::TopBandPixels() / App::DesignSize().y * h;
    const float margin = 0.035f * std::min(w, h);
    const Vec2 room{w - 2 * margin, h - band - 2 * margin};
    const Vec2 roomCentre{w / 2, margin + room.y / 2};

    auto bounds = [&](Vec3 at, Vec2& lo, Vec2& hi) {
        camera->transform().SetPosition(at);
        lo = {1e9f, 1e9f}, hi = {-1e9f, -1e9f};
        for (Vec3 p : points) {
            Vec3 s = camera->WorldToScreenPoint(p);
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
    };
    Vec2 shift;  // along the camera's right and up
    float distance = 20;
    for (int pass = 0; pass < 5; ++pass) {
        float near = 2, far = 200;
        for (int k = 0; k < 40; ++k) {
            distance = (near + far) / 2;
            Vec2 lo, hi;
            bounds(middle - forward * distance + right * shift.x + up * shift.y, lo, hi);
            (hi.x - lo.x <= room.x && hi.y - lo.y <= room.y ? far : near) = distance;
        }
        distance = far;
        Vec2 lo, hi;
        bounds(middle - forward * distance + right * shift.x + up * shift.y, lo, hi);
        const float ppu = camera->PixelsPerUnit(distance);
        shift += (Vec2{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2} - roomCentre) / ppu;
    }
    camera->transform().SetPosition(middle - forward * distance + right * shift.x + up * shift.y);
    return {forward, camera->WorldToScreenPoint(middle).z};
}

// Where the line of sight through `p` crosses the mallet's plane.
Vec3 OnMalletPlane(const Camera* camera, const Fit& fit, Vec3 p) {
    const Vec3 eye = camera->transform().position();
    return eye + (p - eye) * (fit.depth / Dot(p - eye, fit.forward));
}

// The felt mat under the xylophone: a rounded rectangle on the table, darker at its rim.
void AddMat(GameObject* obj, Vec2 half) {
    auto* renderer = obj->AddComponent<MeshRenderer>();
    renderer->sortingOrder = kMatOrder;
    Mesh& mesh = renderer->mesh;
    constexpr float kCorner = 0.6f, kRim = 0.12f;
    constexpr int kArc = 8;
    // Two outlines, the rim's and the inner field's, corner by corner.
    for (int ring = 0; ring < 2; ++ring) {
        const float r = ring == 0 ? kCorner : kCorner - kRim;
        for (int c = 0; c < 4; ++c) {
            const float sx = c == 0 || c == 3 ? 1.0f : -1.0f, sz = c < 2 ? 1.0f : -1.0f;
            for (int k = 0; k <= kArc; ++k) {
                const float a = (90.0f * c + 90.0f * k / kArc) * kDeg2Rad;
                mesh.vertices.push_back({sx * (half.x - kCorner) + std::cos(a) * r, 0,
                                         sz * (half.y - kCorner) + std::sin(a) * r});
                mesh.colors.push_back(ring == 0 ? kMatEdge : kMat);
            }
        }
    }
    const int n = 4 * (kArc + 1);
    mesh.vertices.push_back({0, 0, 0});
    mesh.colors.push_back(Color::Lerp(kMat, Color::RGB(0xffffff), 0.12f));
    for (int k = 0; k < n; ++k) {
        const int a = k, b = (k + 1) % n;
        mesh.triangles.insert(mesh.triangles.end(), {a, b, n + b, a, n + b, n + a, n + a, n + b, 2 * n});
    }
}

void BuildFrame(GameObject* root) {
    GameObject* frame = root->AddChild("Frame");
    const BlockLook walnut{kWalnut, Resources::Load<Sprite>(kArt + "wood_grain")};
    const BlockLook felt{kFelt, nullptr};
    const float left = BarX(0) - kRailOverhang, right = BarX(kBarCount - 1) + kRailOverhang;
    // The rails follow the nodes, nearer together under the short bars.
    const float slope = -kNodeOffset * kBarShortening / kBarSpacing;
    auto nodeZ = [&](float x) { return kNodeOffset * kLongestBar + slope * (x - BarX(0)); };
    const float railHeight = kRailTop - kRailBottom;
    const float angle = std::atan(slope) * kRad2Deg;
    const float length = (right - left) / std::cos(std::atan(slope));
    AddFloorShadow(frame->AddChild("Shadow"), {(left + right) / 2, 0},
                   {(right - left) / 2, nodeZ(left) + kRailWidth / 2}, 0.45f, 0.24f, kShadowOrder);
    int order = kFrameOrder;
    // Far rail first: the near one hides its foot.
    for (float side : {1.0f, -1.0f}) {
        GameObject* rail = frame->AddChild(side > 0 ? "FarRail" : "NearRail");
        const float mid = (left + right) / 2;
        rail->transform().SetPosition({mid, kRailBottom + railHeight / 2, side * nodeZ(mid)});
        rail->transform().SetRotation(Quat::AxisAngle({0, 1, 0}, side * -angle));
        AddBlock(rail, {length, railHeight, kRailWidth}, walnut, order++);
        GameObject* strip = rail->AddChild("Felt");
        strip->transform().SetLocalPosition({0, railHeight / 2 + kFeltThickness / 2, 0});
        AddBlock(strip, {length - 0.3f, kFeltThickness, kRailWidth * 0.7f}, felt, order++);
        if (side > 0)
            for (float x : {left + 0.09f, right - 0.09f}) {
                // The ends join the rails; drawn between them.
                GameObject* end = frame->AddChild(x < 0 ? "LeftEnd" : "RightEnd");
                end->transform().SetPosition({x, kRailBottom + railHeight * 0.45f, 0});
                AddBlock(end, {0.18f, railHeight * 0.9f, 2 * nodeZ(x) - kRailWidth * 0.5f}, walnut, order++);
            }
    }
}

void BuildBar(GameObject* bars, int i, const Camera* camera, const Fit& fit) {
    const float length = BarLength(i);
    const float x = BarX(i);
    GameObject* bar = bars->AddChild("Bar" + std::to_string(i));
    // The hit zone: a tall box standing where the bar's top looks to be from the mallet's plane,
    // so the finger sounds the bar it is seen on, wherever on the bar it is.
    Vec3 corner[4];
    const float cx[4] = {-1, 1, 1, -1}, cz[4] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k)
        corner[k] = OnMalletPlane(camera, fit, {x + cx[k] * kBarWidth / 2, kBarTop, cz[k] * length / 2});
    const Vec3 nearMid = (corner[0] + corner[1]) * 0.5f, farMid = (corner[2] + corner[3]) * 0.5f;
    const Vec3 along{farMid.x - nearMid.x, 0, farMid.z - nearMid.z};
    const float zoneWidth = (Vec3::Distance(corner[0], corner[1]) + Vec3::Distance(corner[2], corner[3])) / 2;
    const Vec3 centre = (nearMid + farMid) * 0.5f;
    bar->transform().SetPosition({centre.x, kBarTop, centre.z});
    bar->transform().SetRotation(Quat::AxisAngle({0, 1, 0}, std::atan2(along.x, along.z) * kRad2Deg));
    bar->AddComponent<BoxCollider3D>(Vec3{zoneWidth, kHitZoneHeight, along.Length()})->SetTrigger(true);
    auto* audio = bar->AddComponent<AudioSource>();
    audio->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath("xylo_" + std::to_string(i), 0)));
    bar->AddComponent<Xylophone>()->mFx = kFxTemplate;

    // The bar itself. Outer bars are drawn first: an inner one may cover their inner side.
    const int rank = (int)std::lround(std::fabs(i - (kBarCount - 1) * 0.5f) - 0.5f);
    const int order = kBarOrder + 2 * (kBarCount / 2 - rank);
    GameObject* wood = bar->AddChild("Wood");
    wood->transform().SetPosition({x, kBarTop - kBarThickness / 2, 0});
    wood->transform().SetRotation({});
    const float t = i / float(kBarCount - 1);
    AddBlock(wood, {kBarWidth, kBarThickness, length},
             {Color::Lerp(kLowBar, kHighBar, t), Resources::Load<Sprite>(kArt + "wood_grain")}, order);
    // The pins that hold it on the felt, through its nodes.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* pin = wood->AddChild(side < 0 ? "NearPin" : "FarPin");
        pin->transform().SetLocalPosition({0, kBarThickness / 2 + 0.01f, side * kNodeOffset * length});
        AddSprite(pin, kArt + "pin", {0.11f, 0.11f}, order + 1);
    }
}

void BuildMallet(GameObject* root, Game* game, Vec3 rest) {
    GameObject* mallet = root->AddChild("Mallet");
    mallet->transform().SetPosition(rest);
    auto* body = mallet->AddComponent<Rigidbody3D>();
    mallet->AddComponent<SphereCollider3D>(kMalletRadius);
    // The picture hangs from the head's centre, the handle running off to the lower right.
    auto sprite = Resources::Load<Sprite>(kArt + "mallet");
    if (sprite) sprite->SetPivot({0.25f, 0.75f});
    auto* look = mallet->AddComponent<SpriteRenderer>(sprite);
    // The head is 0.4 of the picture, a little rounder than the ball that strikes.
    look->drawSize = {kMalletRadius * 6.25f, kMalletRadius * 6.25f};
    look->sortingOrder = kMalletOrder;
    game->mBall = body;
    game->mRestPosition = rest;
}

// The hit effect: a bright ring and a note that floats up, both gone within the second.
void BuildFx(GameObject* root) {
    root->AddComponent<Fx>();
    const Color clear{1, 1, 1, 0}, full{1, 1, 1, 1};
    // Both start as the clip begins: the effect is born between frames, before its first pose.
    GameObject* burst = root->AddChild("Burst");
    burst->transform().SetLocalScale({0.55f, 0.55f, 1});
    AddSprite(burst, kArt + "fx_burst", {1.0f, 1.0f}, kFxOrder);
    GameObject* note = root->AddChild("Note");
    note->transform().SetLocalPosition({0.1f, 0.1f, 0});
    AddSprite(note, kArt + "fx_note", {0.32f, 0.42f}, kFxOrder + 1)->color = clear;
    auto* anim = root->AddComponent<Animation>();
    anim->AddClip(AnimationClip::Make("Hit", Fx::kLifetime)
                      .Scale("Burst", {{0, {0.55f, 0.55f}}, {0.35f, {1.3f, 1.3f}}}, Ease::InOut)
                      .Color("Burst", {{0, full}, {0.15f, full}, {0.4f, clear}})
                      .Position("Note", {{0, {0.1f, 0.1f}}, {Fx::kLifetime, {0.25f, 1.1f}}}, Ease::InOut)
                      .Color("Note", {{0, clear}, {0.12f, full}, {0.6f, full}, {Fx::kLifetime, clear}}));
    anim->SetPlayOnEnable("Hit");
}

}  // namespace

void BuildScene(GameObject* root) {
    Resources::RegisterTemplate(kFxTemplate, BuildFx);
    root->AddComponent<PhysicsWorld3D>();
    auto* camera = root->AddChild("Camera")->AddComponent<Camera>();
    camera->backgroundColor = kTable;
    // Only the mallet and the hit effects move, drawn over the rest.
    camera->keepStillBackdrop = true;

    // Played from the side of the low bars on a tall screen, the xylophone runs up the screen,
    // longest bar nearest; on a wide one it lies across, low bars on the left.
    const float yaw = App::IsLandscape() || App::IsTV() ? 0 : 90;
    const Quat heading = Quat::AxisAngle({0, 1, 0}, yaw);
    const Vec3 ahead = heading.Rotate({0, 0, 1}), across = heading.Rotate({1, 0, 0});
    const Vec2 half{-BarX(0) + kRailOverhang + 0.1f, kLongestBar / 2 + 0.05f};
    auto extentAlong = [&](Vec3 axis) { return std::fabs(axis.x) * half.x + std::fabs(axis.z) * half.y; };
    const Vec3 rest = ahead * -(extentAlong(ahead) + kRestOut) + across * (extentAlong(across) - kRestIn);
    const Vec2 mat{half.x + kMatMargin, half.y + kMatMargin};

    std::vector<Vec3> extent;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            extent.push_back({sx * mat.x, 0, sz * mat.y});
            extent.push_back({sx * half.x, kBarTop, sz * half.y});
        }
    // Room for the mallet lying there, head and handle.
    extent.push_back(rest + across * -0.4f + ahead * 0.4f);
    extent.push_back(rest + across * 1.0f + ahead * -1.0f);
    const Vec3 middle{0, kBarTop, 0};
    const Fit fit = FitCamera(camera, yaw, extent, middle);

    AddMat(root->AddChild("Mat"), mat);
    BuildFrame(root);
    GameObject* bars = root->AddChild("Bars");
    for (int i = 0; i < kBarCount; ++i) BuildBar(bars, i, camera, fit);

    auto* game = root->AddComponent<Game>();
    game->mCamera = camera;
    BuildMallet(root, game, OnMalletPlane(camera, fit, rest));
}

}  // namespace MiniXylophone
