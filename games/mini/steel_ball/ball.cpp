// The steel ball's own behaviour: letting go and clinking.
#include "games/mini/steel_ball/ball.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "games/mini/common/finger_drag.h"
#include "games/mini/common/hit_sound.h"

namespace MiniSteelBall {

// Finds the audio source once at start for later hits to play through, and checks every frame for
// a lifted finger.
void Ball::Start() {
    audio1 = GetComponent<engine::AudioSource>();
}

void Ball::Update() {
    MiniCommon::ReleaseGrabOnPointerUp(gameObject());
}

void Ball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Speeds up to 5 are silent; above that, volume is speed / 30.
    MiniCommon::PlayHitSound(audio1, collision.relativeSpeed(), kClinkRecipe, kClinkVariants);
}

}  // namespace MiniSteelBall
