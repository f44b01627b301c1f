// The white ball's states: waiting with its light, aimed, shot, pocketed and put back.
#include "games/mini/pool/ball_white.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/mini/pool/ball_audio.h"
#include "games/mini/pool/hole.h"

namespace MiniPool {
using namespace engine;

void BallWhite::Start() {
    mBody = GetComponent<Rigidbody2D>();
    mCollider = GetComponent<CircleCollider2D>();
    mSprite = GetComponent<SpriteRenderer>();
}

void BallWhite::GotoIdle(bool light) {
    // Game::CheckQuiet passes false while balls still move, which leaves a pocketed ball hidden;
    // only a call with true brings it back.
    if (isDrop && light) {
        if (mCollider) mCollider->SetEnabled(true);
        if (mSprite) mSprite->color = Color(1, 1, 1, 1);
        transform().SetLocalPosition(kSpot);
        // kSpot is set as a local position, so the resulting world position is read back and given
        // to the body as well.
        PlaceAt(transform().position());
        isDrop = false;
    }
    ResetStatus(light, false);
}

void BallWhite::PlaceAt(Vec3 world) {
    transform().SetPosition(world);
    if (mBody) mBody->SetPosition({world.x, world.y});
}

void BallWhite::GotoPower() {
    ResetStatus(false, true);
}

void BallWhite::GotoRun() {
    ResetStatus(false, false);
    const Vec3 p = transform().position();
    const Vec2 pull{p.x - mPowerPoint.x, p.y - mPowerPoint.y};
    // The pull is not normalised, so distance counts twice up to full strength: 1.5 units back
    // gives 1.5 * 1.5 * 300 = 675. Past 2 units only the pull itself still grows.
    if (mBody) mBody->AddForce(pull * (mPowerNum * kForceScale), ForceMode2D::Force);
    mPowerNum = 0;
    isIdle = false;
}

void BallWhite::SetPowerPoint(Vec3 point) {
    mPowerPoint = point;
    const Vec3 p = transform().position();
    const float a = CalculateAngle(p, point);
    if (mPower) mPower->transform().SetEulerZ(a);
    if (mDirect) mDirect->transform().SetEulerZ(a + 180);
    const float d = Vec3::Distance(p, point);
    mPowerNum = std::clamp(d, 1.0f, 2.0f);
    // The bar keeps following the finger past full strength, so the pull always looks attached.
    if (mPower) mPower->transform().SetLocalScale({std::max(d, 1.0f), 1, 1});
}

void BallWhite::ResetStatus(bool light, bool power) {
    if (mLight) mLight->SetActive(light);
    if (mPower) mPower->SetActive(power);
    if (mDirect) mDirect->SetActive(power);
}

float BallWhite::CalculateAngle(Vec3 from, Vec3 to) {
    const Vec3 v = to - from;
    // The turn from straight up onto v, counter-clockwise, in [0, 360).
    float fromUp = std::atan2(-v.x, v.y) * kRad2Deg;
    // atan2 gives -180 to 180. A point straight to the right gives -90, then 270 here, and 360 is
    // returned.
    if (fromUp < 0) fromUp += 360;
    // A tiny negative angle plus 360 can round to exactly 360 in a float, which would break the
    // half-open range.
    if (fromUp >= 360) fromUp -= 360;
    return fromUp + 90;
}

void BallWhite::Update() {
    const float targetSquared =
        mDropTarget.x * mDropTarget.x + mDropTarget.y * mDropTarget.y + mDropTarget.z * mDropTarget.z;
    // A zero target means no slide is under way, so isDrop alone marks a ball that has already
    // faded out.
    if (isDrop && targetSquared >= 1e-10f) {
        isIdle = false;
        if (mCollider) mCollider->SetEnabled(false);
        mAlpha = SinkStep(transform(), mDropTarget, mAlpha, Time::deltaTime());
        if (mSprite) mSprite->color = Color(1, 1, 1, mAlpha);
        // Reporting idle lets the quiet check finish, while isDrop stays set so that
        // GotoIdle(true) knows to restore the ball.
        if (mAlpha <= kSinkGoneAlpha) {
            isIdle = true;
            mDropTarget = {};
        }
        // The body was stopped at the pocket, so the speed test below would call the ball idle in
        // mid-slide.
        return;
    }
    // Fallen and waiting, invisible, to be put back on its spot.
    if (isDrop) return;
    const Vec2 v = mBody ? mBody->velocity() : Vec2{};
    isIdle = std::fabs(v.x) < kIdleSpeed && std::fabs(v.y) < kIdleSpeed;
}

void BallWhite::OnTriggerEnter2D(Collider2D* other) {
    if (!Hole::IsHole(other)) return;
    isDrop = true;
    mDropTarget = other->gameObject()->transform().position();
    // From here SinkStep alone moves the ball; leftover velocity would carry the body on against
    // it.
    if (mBody) mBody->SetVelocity({});
    if (auto* audio = GetComponent<BallAudio>()) audio->PlayDropAudio();
}

}  // namespace MiniPool
