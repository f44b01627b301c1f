// The smiley toy's controller: puts the pull point at the finger and lets go when it lifts.
#pragma once

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine

namespace SmileyBoomBoom {

class Ball;

class Game : public engine::Component {
  public:
    // The stretching sound is at full volume when the ball is pulled this far.
    static constexpr float kFullStretch = 7;

    Ball* mBall = nullptr;
    engine::Camera* mCamera = nullptr;
    engine::GameObject* mHand = nullptr;
    bool mIshold = false;
    engine::AudioSource* mAudio = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace SmileyBoomBoom
