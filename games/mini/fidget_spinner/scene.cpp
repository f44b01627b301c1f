// Layout, physics and art of the fidget spinner toy: a desk mat seen from above, the spinner
// pinned in the middle, four glass marbles in its corners.
#include "games/mini/fidget_spinner/scene.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "app/game_shell.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/hinge_joint_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/hit_sound_on_contact.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/fidget_spinner/drop_shadow.h"
#include "games/mini/fidget_spinner/game.h"
#include "games/mini/fidget_spinner/snipper.h"
#include "games/mini/fidget_spinner/spin_blur.h"

namespace MiniFidgetSpinner {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/FidgetSpinner/";
constexpr const char* kSpinRecipe = "spin";
// The mat's padded rim, and room around the mat on screen.
constexpr float kRim = 0.35f, kMargin = 0.25f;
// Draw order: mat, shadows, marbles, spinner, its still centre cap.
constexpr int kMatOrder = 0, kShadowOrder = 1, kMarbleOrder = 2, kSpinnerOrder = 3, kCapOrder = 4;

// The felt of the mat (inside its rim), and where the marbles start: tall on a portrait phone,
// wide on a landscape one.
struct Layout {
    Vec2 half;
    const char* mat;
    std::vector<Vec2> marbles;
};

Layout LayoutForScreen() {
    if (App::IsLandscape())
        return {{7.6f, 4.1f}, "mat_wide", {{-5.7f, -2.3f}, {-5.1f, 2.5f}, {5.3f, 2.4f}, {5.9f, -2.0f}}};
    return {{4.2f, 6.2f}, "mat_tall", {{-2.6f, -4.6f}, {2.4f, -5.0f}, {-2.8f, 4.7f}, {2.9f, 4.2f}}};
}

Vec2 Polar(float radius, float radians) {
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

// A point of the circle round `centre` from angle a0 toward a1 the short way, at fraction t.
Vec2 OnArc(Vec2 centre, float radius, float a0, float a1, float t) {
    float d = std::remainder(a1 - a0, 2 * std::numbers::pi_v<float>);
    return centre + Polar(radius, a0 + d * t);
}

// The outline of arm `arm` (its end pointing at 90 + 120 * arm degrees) from the pivot: out along
// the waist curve before it, round the arm's end, back along the waist curve after it. The curves
// are circles touching two neighbouring arm ends, as the art draws them; the three arms together
// cover the whole spinner.
std::vector<Vec2> ArmOutline(int arm) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float R = kArmReach, r = kTipRadius, w = kWaistRadius;
    // The waist circle's centre lies on the bisector between two arms, D from the pivot; it
    // touches both arm ends and comes within w of the pivot.
    constexpr float D = (R * R - (r - w) * (r - w)) / (R + 2 * r - 2 * w), Rf = D - w;
    const float th = (90 + 120.0f * arm) * pi / 180;
    const Vec2 tip = Polar(R, th), before = Polar(D, th - pi / 3), after = Polar(D, th + pi / 3);
    auto touch = [&](Vec2 f) { return tip + (f - tip).Normalized() * r; };
    auto angle = [](Vec2 v) { return std::atan2(v.y, v.x); };
    const Vec2 t0 = touch(before), t1 = touch(after);
    std::vector<Vec2> points{{0, 0}};
    constexpr int kCurve = 6, kEnd = 14;
    for (int i = 0; i <= kCurve; ++i)
        points.push_back(OnArc(before, Rf, th - pi / 3 + pi, angle(t0 - before), (float)i / kCurve));
    const float e0 = angle(t0 - tip), sweep = std::fmod(angle(t1 - tip) - e0 + 4 * pi, 2 * pi);
    for (int i = 1; i < kEnd; ++i) points.push_back(tip + Polar(r, e0 + sweep * i / kEnd));
    for (int i = 0; i <= kCurve; ++i)
        points.push_back(OnArc(after, Rf, angle(t1 - after), th + pi / 3 + pi, (float)i / kCurve));
    return points;
}

GameObject* BuildSpinner(GameObject* root) {
    GameObject* spinner = root->AddChild("Spinner");
    spinner->SetLayer(kTouchLayer);
    spinner->transform().SetLocalEulerZ(-14);  // put down at a slant, as a hand would
    auto* body = spinner->AddComponent<Rigidbody2D>();
    // Good bearings: a hard flick spins for half a minute before the whirr fades away.
    body->SetAngularDamping(0.12f);
    body->SetMass(2);
    for (int arm = 0; arm < 3; ++arm) {
        GameObject* a = spinner->AddChild("Arm" + std::to_string(arm));
        a->SetLayer(kTouchLayer);
        auto* collider = a->AddComponent<PolygonCollider2D>(ArmOutline(arm));
        collider->SetBounciness(0.5f);
        collider->SetFriction(0.2f);
    }
    // Pinned at its centre bearing.
    spinner->AddComponent<HingeJoint2D>();
    auto* audio = spinner->AddComponent<AudioSource>();
    audio->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath(kSpinRecipe, 0)));
    audio->SetLoop(true);
    audio->SetPitch(0);
    audio->SetVolume(0.85f);
    audio->SetPlayOnAwake(true);
    spinner->AddComponent<Snipper>();
    const float size = 2 * (kArmReach + kTipRadius) * 630 / 610;  // the art has a little room round it
    AddSprite(spinner, kArt + "spinner", {size, size}, kSpinnerOrder);
    auto* blur = spinner->AddComponent<SpinBlur>();
    blur->body = body;
    for (int i = 0; i < 2; ++i) {
        GameObject* trail = spinner->AddChild("Blur" + std::to_string(i));
        trail->transform().SetLocalPosition({0, 0, 0.01f * (i + 1)});  // just below the spinner
        SpriteRenderer* sprite = AddSprite(trail, kArt + "spinner", {size, size}, kSpinnerOrder);
        sprite->color.a = 0;
        blur->trails.push_back(sprite);
    }

    GameObject* shadow = root->AddChild("SpinnerShadow");
    AddSprite(shadow, kArt + "spinner_shadow", {size * 670 / 630, size * 670 / 630}, kShadowOrder);
    auto* drop = shadow->AddComponent<DropShadow>();
    drop->caster = spinner;
    drop->offset = {0.16f, -0.22f};  // the room's light is up to the left

    // The cap the fingers would pinch: it stays still while the spinner turns round it.
    GameObject* cap = root->AddChild("Cap");
    cap->transform().SetLocalPosition({0, 0, -0.1f});
    AddSprite(cap, kArt + "cap", {1.3f, 1.3f}, kCapOrder);
    return spinner;
}

void BuildMarbles(GameObject* root, const Layout& layout) {
    GameObject* marbles = root->AddChild("Marbles");
    const char* colours[] = {"red", "blue", "green", "yellow"};
    for (size_t i = 0; i < layout.marbles.size(); ++i) {
        GameObject* m = marbles->AddChild("Marble" + std::to_string(i));
        m->SetLayer(kTouchLayer);
        m->transform().SetLocalPosition({layout.marbles[i].x, layout.marbles[i].y, 0});
        auto* body = m->AddComponent<Rigidbody2D>();
        body->SetMass(0.5f);
        body->SetLinearDamping(1.1f);  // rolling on felt
        // The shine comes from the room's light: the picture never turns.
        body->SetFreezeRotation(true);
        body->SetBullet(true);  // a spinning arm hits hard
        auto* collider = m->AddComponent<CircleCollider2D>(kMarbleRadius);
        collider->SetBounciness(0.7f);
        collider->SetFriction(0.1f);
        auto* audio = m->AddComponent<AudioSource>();
        audio->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath(kClinkRecipe, 0)));
        auto* clink = m->AddComponent<MiniCommon::HitSoundOnContact>();
        clink->recipe = kClinkRecipe;
        clink->variants = kClinkVariants;
        AddSprite(m, kArt + "marble_" + colours[i % 4], {2 * kMarbleRadius, 2 * kMarbleRadius}, kMarbleOrder);
        GameObject* shadow = m->AddChild("Shadow");
        shadow->transform().SetLocalPosition({0.06f, -0.09f, 0.5f});
        AddSprite(shadow, kArt + "marble_shadow", {2.6f * kMarbleRadius, 2.6f * kMarbleRadius}, kShadowOrder);
    }
}

}  // namespace

void BuildScene(GameObject* root) {
    const Layout layout = LayoutForScreen();
    const float halfW = layout.half.x + kRim + kMargin, halfH = layout.half.y + kRim + kMargin;
    // Seen from above: no gravity; the felt slows the marbles down.
    Camera* camera =
        MiniCommon::BuildToyStage(root, {0, 0}, Color::RGB(0xe4d9c6), {-halfW, -halfH, 2 * halfW, 2 * halfH});
    // The mat and whatever lies still on it are kept beneath the spinner.
    camera->keepStillBackdrop = true;

    GameObject* mat = root->AddChild("Mat");
    const Vec2 outer{2 * (layout.half.x + kRim) + 0.6f,
                     2 * (layout.half.y + kRim) + 0.6f};  // with its shadow
    AddSprite(mat, kArt + layout.mat, outer, kMatOrder);
    MiniCommon::AddWalls(mat, layout.half, 0.5f, 0.2f);

    BuildSpinner(root);
    BuildMarbles(root, layout);

    auto* game = root->AddComponent<Game>();
    game->m_DragLayers = LayerBit(kTouchLayer);
    game->mCamera = camera;
}

}  // namespace MiniFidgetSpinner
