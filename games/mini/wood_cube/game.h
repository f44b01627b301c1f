// The wood cube toy's controller: drags the block under the finger.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "games/mini/common/finger_drag.h"

namespace engine {
class AudioClip;
class Camera;
class GameObject;
}  // namespace engine

namespace MiniWoodcube {

class Game : public engine::Component {
  public:
    // The finger drag, set up by the scene.
    MiniCommon::FingerDrag mDrag;

    void Start() override;
    void Update() override;

  private:
    std::vector<std::shared_ptr<engine::AudioClip>> mKnocks;
};

}  // namespace MiniWoodcube
