// The steel balls toy's controller: fills the tray's honeycomb and drags the ball under the finger.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "games/mini/common/finger_drag.h"

namespace engine {
class AudioClip;
class Camera;
class GameObject;
}  // namespace engine

namespace MiniSteelBall {

class Game : public engine::Component {
  public:
    // The honeycomb: five rows, six slots in even rows and five in odd ones, 28 in all.
    static constexpr int kRows = 5;
    static constexpr int kSlots = 28;
    static constexpr float kColumnSpacing = 1.16f;
    static constexpr float kRowSpacing = 1.06f;
    // A slot stays empty when its draw is above this: one in ten.
    static constexpr float kEmptyAbove = 0.9f;

    std::string mBallPrefab;  // template path of the steel ball
    engine::GameObject* mBallContainer = nullptr;
    // The finger drag, set up by the scene.
    MiniCommon::FingerDrag mDrag;

    // The local position of slot j of row i (both from 0).
    static engine::Vec3 SlotPosition(int row, int slot);
    static int SlotsInRow(int row) { return row % 2 == 0 ? 6 : 5; }

    // Puts a ball in each slot of the honeycomb, leaving about one in ten empty at random.
    void FillBalls();

    void Start() override;
    void Update() override;

  private:
    std::vector<std::shared_ptr<engine::AudioClip>> mClinks;
};

}  // namespace MiniSteelBall
