// The pond's surface: its texture drifts slowly, as if a breeze moved the water.
#pragma once

#include "engine/core/component.h"

namespace engine {
class MeshRenderer;
}

namespace MiniLotus {

class RealisticWater : public engine::Component {
  public:
    float scrollSpeedX = 0.005f;  // texture tiles per second
    float scrollSpeedY = 0.005f;
    engine::MeshRenderer* mRenderer = nullptr;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace MiniLotus
