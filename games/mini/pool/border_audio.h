// A cushion's sound when a ball runs into it.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class AudioSource;
}

namespace MiniPool {

// On a cushion with an audio player whose clip is the cushion's thump.
class BorderAudio : public engine::Component, public engine::ContactListener2D {
  public:
    // Full volume from this ball speed on: cushions are softer than ball hits.
    static constexpr float kFullVolumeSpeed = 20;

    engine::AudioSource* mAudio = nullptr;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace MiniPool
