// The stone balance toy's controller: the base's sinking intro, the stones it brings, the drag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/mini/common/finger_drag.h"

namespace engine {
class AudioClip;
class Camera;
class GameObject;
class TargetJoint2D;
}  // namespace engine

namespace MiniBalance {

class Game : public engine::Component {
  public:
    static inline Game* instance = nullptr;

    uint32_t m_DragLayers = 0;
    engine::Camera* mCamera = nullptr;
    engine::GameObject* mStoneBase = nullptr;  // carries a kinematic body moved by position
    engine::GameObject* mStoneRoot = nullptr;  // new stones go under it
    std::vector<std::string> mStonePrefab;     // stone template paths; at least one
    float mScreenHeightHalf = 0;               // half the visible height, world units
    bool mStoneBaseFall = false;
    float mStoneBaseFallCurr = 0;
    float mStoneBaseFallMax = 500;

    // The base waits this long before it sinks, and sinks by this much of the counter a step
    // (a hundredth of a unit each).
    static constexpr float kFallDelay = 1.5f;
    static constexpr float kFallStep = 8;

    // The drag joint of the stone being dragged, or nullptr.
    engine::TargetJoint2D* m_TargetJoint() const { return mDrag.joint(); }

    // A copy of a random stone template under mStoneRoot, one unit below the top edge, centred.
    engine::GameObject* ShowRandomStone();
    void FallStoneBase() { mStoneBaseFall = true; }

    Game();
    ~Game() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

  private:
    void MoveBaseTo(float y);

    MiniCommon::FingerDrag mDrag;
    std::vector<std::shared_ptr<engine::AudioClip>> mClacks;
};

}  // namespace MiniBalance
