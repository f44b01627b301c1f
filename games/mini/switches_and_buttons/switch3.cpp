// The push button follows the hand's contact; the click is its release animation's.
#include "games/mini/switches_and_buttons/switch3.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"

namespace MiniSwitchesAndButtons {
using namespace engine;

Switch3::Switch3() {
    Bind("OnButtonUp", [this] { OnButtonUp(); });
}

void Switch3::OnButtonUp() {
    if (auto* audio = GetComponent<AudioSource>()) audio->Play();
}

void Switch3::OnCollisionEnter2D(const Collision2D&) {
    if (auto* animator = GetComponent<Animator>()) animator->SetBool("Pressed", true);
}

void Switch3::OnCollisionExit2D(const Collision2D&) {
    if (auto* animator = GetComponent<Animator>()) animator->SetBool("Pressed", false);
}

}  // namespace MiniSwitchesAndButtons
