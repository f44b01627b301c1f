// The lever follows the hand's contact; its clack comes with the touch.
#include "games/mini/switches_and_buttons/switch1.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"

namespace MiniSwitchesAndButtons {
using namespace engine;

void Switch1::OnCollisionEnter2D(const Collision2D&) {
    if (auto* animator = GetComponent<Animator>()) animator->SetBool("TurnStatus", true);
    if (auto* audio = GetComponent<AudioSource>()) audio->Play();
}

void Switch1::OnCollisionExit2D(const Collision2D&) {
    if (auto* animator = GetComponent<Animator>()) animator->SetBool("TurnStatus", false);
}

}  // namespace MiniSwitchesAndButtons
