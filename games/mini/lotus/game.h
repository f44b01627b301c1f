// The lotus pond toy's controller: a water sound for every touch, and the drag of the lily pads.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "games/mini/common/finger_drag.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class TargetJoint2D;
}  // namespace engine

namespace MiniLotus {

class Game : public engine::Component {
  public:
    uint32_t m_DragLayers = 0;
    engine::Camera* mCamera = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> mAudioClips;  // water sounds; not empty
    engine::AudioSource* mAudio = nullptr;                        // on the controller's object

    // The current drag joint, or nullptr.
    engine::TargetJoint2D* m_TargetJoint() const { return mDrag.joint(); }

    void Start() override;
    void Update() override;

  private:
    MiniCommon::FingerDrag mDrag;
};

}  // namespace MiniLotus
