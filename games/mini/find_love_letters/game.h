// The find-the-love-letter toy's controller: deals piles, drags letters, pays for the find.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/mini/common/finger_drag.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class Image;
class ParticleSystem;
class TargetJoint2D;
}  // namespace engine

namespace FindLoveLetters {

class Game : public engine::Component {
  public:
    std::string mLetterPrefab;                       // the letter template's path
    engine::GameObject* mLetterContainer = nullptr;  // every letter of the pile
    engine::Image* mLetterTip = nullptr;             // shows the love letter's face
    uint32_t m_DragLayers = 0;
    engine::Camera* mCamera = nullptr;  // orthographic; its half-height sets the pile's width
    bool mIsFound = false;
    // What the scene adds: hearts flying from the find, and a paper sound for every other grab
    // and every new pile.
    engine::ParticleSystem* mHearts = nullptr;
    engine::AudioSource* mShuffle = nullptr;

    static constexpr int kLetters = 100;
    static constexpr int kFoundGold = 10;
    static constexpr float kNextPileDelay = 3.5f;
    static constexpr const char* kShuffleRecipe = "paper_shuffle";
    static constexpr int kShuffleTakes = 5;

    // The current drag joint, or nullptr.
    engine::TargetJoint2D* m_TargetJoint() const { return mDrag.joint(); }

    // Clears the container and deals a fresh pile, the love letter first and lowest.
    void InitLetters();
    // The random fraction less a half: -0.49 to 0.5.
    static float GetRandomFloat();

    Game();
    void Start() override;
    void Update() override;

  private:
    void OnGrab(engine::GameObject* held);
    void Shuffle();

    MiniCommon::FingerDrag mDrag;
    std::vector<std::shared_ptr<engine::AudioClip>> mShuffles;
};

}  // namespace FindLoveLetters
