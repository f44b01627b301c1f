// The wood cube toy's controller: drags the block under the finger.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioClip;
class Camera;
class GameObject;
class TargetJoint2D;
}  // namespace engine

namespace MiniWoodcube {

class Game : public engine::Component {
  public:
    uint32_t m_DragLayers = 0;
    engine::Camera* mCamera = nullptr;
    engine::TargetJoint2D* m_TargetJoint = nullptr;

    void Start() override;
    void Update() override;

  private:
    engine::GameObject* mHeld = nullptr;  // whose joint m_TargetJoint is
    std::vector<std::shared_ptr<engine::AudioClip>> mKnocks;
};

}  // namespace MiniWoodcube
