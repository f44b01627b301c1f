// The pool table's controller: rack, aim and shot, quiet check, shot counter, the backing camera.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
class Text;
}  // namespace engine

namespace MiniPool {

class BallWhite;

class Game : public engine::Component {
  public:
    enum class Status : int32_t { Idle = 0, Power = 1, Run = 2 };

    // The fifteen red balls' spots, apex first (pointing at the white ball's spot), row by row.
    static constexpr int kRackSize = 15;
    static const engine::Vec2 kRack[kRackSize];
    // Pulling back at least this far makes the camera back away.
    static constexpr float kFarPull = 1.5f;
    // Camera travel per frame, world units.
    static constexpr float kCameraStep = 0.1f;
    // A ball faster than this keeps the table from being quiet.
    static constexpr float kQuietSpeed = 0.05f;
    // Seconds from a shot to the first quiet check, and from the last red ball to a new rack.
    static constexpr float kQuietDelay = 1;
    static constexpr float kNewRackDelay = 2;

    engine::Camera* mCamera = nullptr;
    uint32_t m_DragLayers = 0;
    engine::GameObject* mScoreBg = nullptr;  // the plate on the table the counter sits on
    engine::Text* mScore = nullptr;          // the counter, on the screen overlay
    engine::GameObject* mHand = nullptr;
    BallWhite* mWhiteBall = nullptr;
    engine::GameObject* mRedBallList = nullptr;
    std::string mRedBallPrefab;  // template path of a red ball
    Status mStatus = Status::Idle;
    int32_t mScoreNum = 0;
    float mCameraZMax = -11.5f;  // near
    float mCameraZMin = -14.5f;  // far
    float mCameraZ = -11.5f;
    float mCameraZTarget = -11.5f;

    Game();

    void FillRedBalls();
    void StartNewLevel();
    void CheckQuiet();
    void FixScorePosition();
    void CheckWhiteBall(engine::Vec3 worldPos);
    void FixHandPosition();

    void Start() override;
    void Update() override;

  private:
    // Where the first touch meets the table.
    engine::Vec3 TouchOnTable() const;
    void ShowScore();
};

}  // namespace MiniPool
