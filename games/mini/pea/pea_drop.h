// A pea flying off to the right out of its pod, with a pop, gone after a second.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace MiniPea {

class PeaDrop : public engine::Component {
  public:
    // Where it flies, from where it left the pod, and at what pace (the pods' ease-out).
    static constexpr engine::Vec3 kFlight{6, -0.5f, 0};
    static constexpr float kEaseRate = 6;
    static constexpr float kLifeTime = 1;
    // Drawn in front of the pods.
    static constexpr float kDepth = -1;

    bool mAni = false;
    engine::Vec3 mPos;

    PeaDrop();
    void Update() override;

    // Starts at (x, y) in its pod, pops, and flies off.
    void PlaceAndRun(float x, float y);

  private:
    float mAge = 0;
};

}  // namespace MiniPea
