// The spinner: free of the finger once it lifts, and a whirr that rises and falls with the spin.
#include "games/mini/fidget_spinner/snipper.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "games/mini/common/finger_drag.h"

namespace MiniFidgetSpinner {
using namespace engine;

float Snipper::PitchFor(float angularVelocity) {
    return std::max(0.0f, std::abs(angularVelocity) / kNormalPitchSpeed);
}

void Snipper::Start() {
    mBody = GetComponent<Rigidbody2D>();
    mAudio = GetComponent<AudioSource>();
}

void Snipper::Update() {
    // The spinner keeps whatever spin the finger gave it.
    MiniCommon::ReleaseGrabOnPointerUp(gameObject());
    if (mBody && mAudio) mAudio->SetPitch(PitchFor(mBody->angularVelocity()));
}

}  // namespace MiniFidgetSpinner
