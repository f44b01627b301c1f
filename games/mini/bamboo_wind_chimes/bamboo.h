// One hanging bamboo tube: lets go of the finger on release and chimes when it knocks something.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class AudioSource;
}

namespace MiniBambooWindChimes {

class Bamboo : public engine::Component, public engine::ContactListener2D {
  public:
    // A knock at this relative speed or faster chimes at full volume; slower ones softer in
    // proportion, however gentle (a tube brushing its neighbour still whispers).
    static constexpr float kFullVolumeSpeed = 30;

    engine::AudioSource* audio1 = nullptr;  // the tube's own chime

    // The chime's volume for a knock at `relativeSpeed`.
    static float VolumeFor(float relativeSpeed);

    void Start() override;
    void Update() override;
    // In the frame the pointer is released, drops the finger's spring from this tube, if it has one.
    void ReleaseMouseForce();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace MiniBambooWindChimes
