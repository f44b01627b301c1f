// What the release line and the cup's triggers do with the ball.
#include "games/mini/ping_pong_cup/triggers.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "games/mini/ping_pong_cup/ball.h"
#include "games/mini/ping_pong_cup/game.h"

namespace MiniPingPongCup {
using namespace engine;

namespace {
Ball* BallOf(Collider2D* other) {
    return other ? other->gameObject()->GetComponent<Ball>() : nullptr;
}
}  // namespace

void Line::OnTriggerEnter2D(Collider2D* other) {
    if (Ball* ball = BallOf(other)) ball->ReleaseMouseForce();
}

void PreTrigger::OnTriggerEnter2D(Collider2D* other) {
    Ball* ball = BallOf(other);
    if (!ball || ball->gameObject()->childCount() == 0) return;
    ball->gameObject()->GetChild(0)->transform().SetLocalScale(Game::kBallSqueezedScale);
}

Trigger::Trigger() {
    Bind("FireNewLevel", [this] { FireNewLevel(); });
}

void Trigger::OnTriggerEnter2D(Collider2D* other) {
    if (!BallOf(other)) return;
    // Deaf until the landing is counted, so a ball rolling about on the bottom counts once.
    if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
    Invoke("FireNewLevel", kConfirmDelay);
}

void Trigger::FireNewLevel() {
    if (Game::instance) Game::instance->NextCup();
    if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(true);
}

}  // namespace MiniPingPongCup
