// The tube: free of the finger once it lifts, and its chime on every knock.
#include "games/mini/bamboo_wind_chimes/bamboo.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "games/mini/common/finger_drag.h"

namespace MiniBambooWindChimes {
using namespace engine;

float Bamboo::VolumeFor(float relativeSpeed) {
    return std::min(1.0f, relativeSpeed / kFullVolumeSpeed);
}

void Bamboo::Start() {
    audio1 = GetComponent<AudioSource>();
}

void Bamboo::Update() {
    ReleaseMouseForce();
}

void Bamboo::ReleaseMouseForce() {
    MiniCommon::ReleaseGrabOnPointerUp(gameObject());
}

void Bamboo::OnCollisionEnter2D(const Collision2D& collision) {
    if (!audio1) return;
    audio1->SetVolume(VolumeFor(collision.relativeSpeed()));
    audio1->Play();  // from the start, even while the last knock still rings
}

}  // namespace MiniBambooWindChimes
