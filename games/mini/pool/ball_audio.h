// A ball's sounds: a click when it meets another ball, the drop into a pocket.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace MiniPool {

class BallAudio : public engine::Component, public engine::ContactListener2D {
  public:
    // A hit is as loud as the other ball is fast, full volume from this speed on.
    static constexpr float kFullVolumeSpeed = 10;

    std::vector<std::shared_ptr<engine::AudioClip>> mAudioHits;  // takes of the ball-against-ball click
    std::shared_ptr<engine::AudioClip> mAudioDrop;
    engine::AudioSource* mAudio = nullptr;

    void PlayDropAudio();

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace MiniPool
