// The river stone's own behaviour.
#include "games/mini/balance/stone.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "engine/platform/input.h"
#include "games/mini/common/hit_sound.h"

namespace MiniBalance {
using namespace engine;

// Ends a stone's drag and sounds its knocks. Both the game's drag release and the poll in Update
// lead to LetGo, so it looks the joint up afresh and accepts finding none.
void Stone::LetGo() {
    if (auto* joint = GetComponent<TargetJoint2D>()) gameObject()->RemoveComponent(joint);
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetFreezeRotation(false);
}

void Stone::Update() {
    if (Input::GetMouseButtonUp(0) && GetComponent<TargetJoint2D>()) LetGo();
}

void Stone::OnCollisionEnter2D(const Collision2D& collision) {
    const float speed = collision.relativeSpeed();
    // The negated test also silences a NaN speed. Above the threshold volume is proportional: 4
    // gives 4 / 8 = 0.5.
    if (!(speed > kSilentSpeed)) return;
    MiniCommon::PlayHitTake(GetComponent<AudioSource>(), std::min(1.0f, speed / kFullSpeed), kClackRecipe,
                            kClackVariants);
}

}  // namespace MiniBalance
