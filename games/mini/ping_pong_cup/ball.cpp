// The ping-pong ball's own behaviour: letting go and bouncing audibly.
#include "games/mini/ping_pong_cup/ball.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/target_joint_2d.h"
#include "games/mini/common/finger_drag.h"
#include "games/mini/common/hit_sound.h"

namespace MiniPingPongCup {
using namespace engine;

// Looks up the ball's audio source once, for the collision handler to play bounces through. Each
// frame the ball is also handed to the shared grab release.
void Ball::Start() {
    audio1 = GetComponent<AudioSource>();
}

void Ball::ReleaseMouseForce() {
    // Does nothing when no joint is attached, so it can be called repeatedly.
    if (auto* joint = GetComponent<TargetJoint2D>()) gameObject()->RemoveComponent(joint);
}

void Ball::Update() {
    MiniCommon::ReleaseGrabOnPointerUp(gameObject());
}

void Ball::OnCollisionEnter2D(const Collision2D& collision) {
    MiniCommon::PlayHitSound(audio1, collision.relativeSpeed(), kBounceRecipe, kBounceVariants);
}

}  // namespace MiniPingPongCup
