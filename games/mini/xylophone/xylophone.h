// One xylophone bar: sounds its note and shows a hit effect when the mallet comes into it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/physics3d/contact_3d.h"

namespace engine {
class AudioSource;
}

namespace MiniXylophone {

class Xylophone : public engine::Component, public engine::ContactListener3D {
  public:
    // The effect lies just above the bars' tops.
    static constexpr float kFxHeight = 0.63f;

    std::string mFx;  // template path of the hit effect
    engine::AudioSource* mAudio = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider3D* other) override;
};

}  // namespace MiniXylophone
