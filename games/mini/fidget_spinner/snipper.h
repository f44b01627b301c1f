// The spinner itself: lets go of the finger's spring on release and pitches its whirr by speed.
#pragma once

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine

namespace MiniFidgetSpinner {

class Snipper : public engine::Component {
  public:
    // The speed (degrees per second) that plays the whirr at its recorded pitch.
    static constexpr float kNormalPitchSpeed = 1200;

    engine::Rigidbody2D* mBody = nullptr;
    engine::AudioSource* mAudio = nullptr;  // the whirr, looping from the start

    // The whirr's pitch for an angular velocity in degrees per second, either way round.
    static float PitchFor(float angularVelocity);

    void Start() override;
    void Update() override;
};

}  // namespace MiniFidgetSpinner
