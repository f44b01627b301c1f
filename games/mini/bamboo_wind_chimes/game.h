// The bamboo wind chimes toy's controller: a tube touched is held by the finger's spring.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "games/mini/common/finger_drag.h"

namespace engine {
class Camera;
}

namespace MiniBambooWindChimes {

class Game : public engine::Component {
  public:
    // The camera that turns touches into world points and the layers a finger can take hold of
    // (set by the scene).
    const engine::Camera* mCamera = nullptr;
    uint32_t m_DragLayers = 0;
    // The drag made from those at start; its joint() is the current drag joint.
    MiniCommon::FingerDrag mDrag;

    void Start() override;
    void Update() override;
};

}  // namespace MiniBambooWindChimes
