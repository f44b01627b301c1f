// The red ball's pocketing: it leaves the physics at once and the table when its fade ends.
#include "games/mini/pool/ball_red.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/mini/pool/ball_audio.h"
#include "games/mini/pool/hole.h"

namespace MiniPool {
using namespace engine;

void BallRed::Start() {
    mStatus = Status::Idle;
    mSprite = GetComponent<SpriteRenderer>();
}

void BallRed::OnTriggerEnter2D(Collider2D* other) {
    if (!Hole::IsHole(other)) return;
    mDropTarget = other->gameObject()->transform().position();
    mStatus = Status::Drop;
    // Without a body it is moved by hand from here on and no longer counts as rolling.
    if (auto* collider = GetComponent<CircleCollider2D>()) gameObject()->RemoveComponent(collider);
    if (auto* body = GetComponent<Rigidbody2D>()) gameObject()->RemoveComponent(body);
    if (auto* audio = GetComponent<BallAudio>()) audio->PlayDropAudio();
}

void BallRed::Update() {
    if (mStatus != Status::Drop) return;
    mAlpha = SinkStep(transform(), mDropTarget, mAlpha, Time::deltaTime());
    if (mSprite) mSprite->color = Color(1, 1, 1, mAlpha);
    if (mAlpha <= kSinkGoneAlpha) Destroy(gameObject());
}

}  // namespace MiniPool
