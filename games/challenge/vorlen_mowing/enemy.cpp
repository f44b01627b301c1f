// The pig's walk, its flash, its contacts with the skill areas, and its hits.
#include "games/challenge/vorlen_mowing/enemy.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/challenge/vorlen_mowing/field_view.h"
#include "games/challenge/vorlen_mowing/game.h"
#include "games/challenge/vorlen_mowing/skill_trigger.h"

namespace VorlenMowing {
using namespace engine;

// Drives one pig from frame to frame: Update runs the flash counter and walks the body toward the
// hero, while the trigger callbacks sign the pig in and out of the skill areas it touches. Attack
// takes off hit points and starts the flash, which the next Update makes visible.
void Enemy::Awake() {
    mBody = GetComponent<Rigidbody2D>();
}

SpriteRenderer* Enemy::Sprite() const {
    return gameObject()->GetComponentInChildren<SpriteRenderer>();
}

void Enemy::Update() {
    // A hit sets the counter to 3: the Updates that see 3, 2 and 1 leave the sprite red, and the
    // one that sees 0 turns it white again. Below 0 nothing matches until the next hit.
    if (mAttackedFrameCount == 0) {
        if (auto* s = Sprite()) s->color = Color(1, 1, 1, 1);
    } else if (mAttackedFrameCount == kFlashFrames) {
        if (auto* s = Sprite()) s->color = Color(1, 0, 0, 1);
    }
    --mAttackedFrameCount;

    if (!mBody || !Game::instance) return;
    const Vec3 hero = Game::instance->GetHeroPosition();
    const Vec2 p = mBody->position(), to{hero.x, hero.y};
    const Vec2 d = to - p;
    const float dist = d.Length(), step = mSpeed * Time::deltaTime();
    if (dist > kForgetDistance) {
        engine::Destroy(gameObject());
        return;
    }
    // Landing on the hero when a step would overshoot also avoids dividing by a zero distance.
    mBody->MovePosition(dist <= step ? to : p + d * (step / dist));
}

void Enemy::OnTriggerEnter2D(Collider2D* other) {
    if (!other || other->gameObject()->name() == "Hero") return;
    if (auto* area = other->gameObject()->GetComponent<SkillTrigger>()) area->AddEnemy(this);
}

void Enemy::OnTriggerExit2D(Collider2D* other) {
    if (!other || other->gameObject()->name() == "Hero") return;
    if (auto* area = other->gameObject()->GetComponent<SkillTrigger>()) area->RemoveEnemy(this);
}

void Enemy::Attack(float damage) {
    mAttackedFrameCount = kFlashFrames;
    mHP -= damage;
    if (mHP <= 0) {
        GameSounds::Pop();
        engine::Destroy(gameObject());
        // A killing hit ends here, with the pop but no damage number.
        return;
    }
    GameSounds::Hit();
    if (Game::instance) Game::instance->ShowDamage(damage, transform().position());
}

}  // namespace VorlenMowing
