// The pop-it toy's controller: counts the pops of the board in play and slides in the next board.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace MiniPopIt {

class Game : public engine::Component {
  public:
    // Pops after which the board is used up and the next one is sent.
    static constexpr int kPopsPerBoard = 28;
    // The pause between the last pop and the next board, and how fast the boards slide.
    static constexpr float kNextBoardDelay = 1;
    static constexpr float kSlideSpeed = 50;
    // A change is over when the incoming board is this close to the middle.
    static constexpr float kArrived = 0.01f;

    // The running toy, published at start; bubbles report to it.
    static inline Game* instance = nullptr;

    // The hand marker that presses the bubbles; its FingerMarker follows the finger through the
    // toy's camera.
    engine::GameObject* mHand = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> mAudioList;
    // Template path of the board.
    std::string mToyPrefab;
    engine::AudioSource* mAudio = nullptr;
    int32_t mPopCount = 0;
    engine::GameObject* mToy = nullptr;
    engine::GameObject* mNewToy = nullptr;
    engine::Vec3 mPosOut{10, 0, 0};
    engine::Vec3 mPosZero{0, 0, 0};

    Game();
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A bubble has popped: a random pop sound, and after the last one the next board.
    void OnPopIt();
    // The next board comes in from the left; its bubbles count from zero at once.
    void SendNewToy();
};

}  // namespace MiniPopIt
