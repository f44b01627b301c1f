// The fidget spinner toy's controller: an arm touched is spun by the spring drag, anything else
// the finger touches is carried right under it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "games/mini/common/finger_drag.h"

namespace engine {
class AudioClip;
class Camera;
}  // namespace engine

namespace MiniFidgetSpinner {

class Game : public engine::Component {
  public:
    // Layers whose bodies a finger can touch, and the camera that turns touches into world points
    // (set by the scene).
    uint32_t m_DragLayers = 0;
    const engine::Camera* mCamera = nullptr;
    // The drag made from those at start: its joint() is the current drag joint on the spinner,
    // its carried() the collider of what is carried directly by the finger.
    MiniCommon::FingerDrag mDrag;

    void Start() override;
    void Update() override;

  private:
    std::vector<std::shared_ptr<engine::AudioClip>> mClinks;
};

}  // namespace MiniFidgetSpinner
