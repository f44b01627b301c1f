// The ping-pong cup toy's controller: the ball drag, the landing count and the five cup places.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "games/mini/common/finger_drag.h"

namespace engine {
class AudioClip;
class Camera;
class GameObject;
class TargetJoint2D;
class Text;
}  // namespace engine

namespace MiniPingPongCup {

class Game : public engine::Component {
  public:
    static inline Game* instance = nullptr;

    engine::Camera* mCamera = nullptr;
    uint32_t m_DragLayers = 0;
    engine::GameObject* mLine = nullptr;  // the release line acts through its own Line component
    engine::GameObject* mCup = nullptr;
    engine::GameObject* mBall = nullptr;  // its first child is the ball's picture
    engine::Text* mScore = nullptr;
    int32_t mCupIndex = 0;  // balls landed so far; modulo 5 it picks the cup's place
    // Local to the cup's parent, and rotations in degrees about x, y and z.
    std::array<engine::Vec3, 5> mCupPositionList{
        {{0, 3.64f, 0}, {2.12f, 3.64f, 0}, {-2.12f, 3.64f, 0}, {2.27f, 0.15f, 0}, {-2.27f, 0.15f, 0}}};
    std::array<engine::Vec3, 5> mCupRotationList{{{0, 0, 0}, {0, 0, 15}, {0, 0, -15}, {0, 0, 0}, {0, 0, 0}}};
    bool mResetEnable = true;

    // The ball's picture at rest, and squeezed to 0.8 of its width by the cup's mouth.
    static constexpr engine::Vec3 kBallPictureScale{1.666f, 1.666f, 1.666f};
    static constexpr engine::Vec3 kBallSqueezedScale{1.3328f, 1.666f, 1.666f};
    // After a counted landing, no other landing counts for this long (seconds).
    static constexpr float kLandingGuard = 0.5f;

    // The grab joint while the finger holds the ball, else nullptr.
    engine::TargetJoint2D* m_TargetJoint() const { return mDrag.joint(); }

    // A landing is confirmed: count it, put the ball back and move the cup on.
    void NextCup();
    // Puts the cup on the place the count selects.
    void ResetCup();
    void ReviveResetEnable() { mResetEnable = true; }

    Game();
    ~Game() override;
    void Start() override;
    void Update() override;

  private:
    MiniCommon::FingerDrag mDrag;
    std::vector<std::shared_ptr<engine::AudioClip>> mBounces;
};

}  // namespace MiniPingPongCup
