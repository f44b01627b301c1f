// The tic-tac-toe toy's controller: the player's crosses by finger, the opponent's noughts by rule.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace MiniTicTacToe {

class Game : public engine::Component {
  public:
    // Where the hand waits while it is not the player's turn: far from every cell.
    static constexpr engine::Vec2 kHandAway{10, 10};
    // The line bar's fade: this much opacity a frame, the next match once it passes kBarEnd.
    static constexpr float kBarFadeStep = 0.015f;
    static constexpr float kBarEnd = 1.2f;
    static constexpr float kAITurnDelay = 1.2f;
    static constexpr float kDrawRestartDelay = 2;

    // The running Game; the cells report to it.
    static inline Game* instance = nullptr;

    engine::Camera* mCamera = nullptr;
    engine::GameObject* mHand = nullptr;
    engine::GameObject* mMatch3 = nullptr;
    std::array<engine::SpriteRenderer*, 9> mSpriteList{};
    std::vector<std::shared_ptr<engine::AudioClip>> mAudioPlaces;
    std::shared_ptr<engine::AudioClip> mAudioSucc;
    std::shared_ptr<engine::AudioClip> mAudioLose;
    std::shared_ptr<engine::AudioClip> mAudioNext;
    std::array<int32_t, 9> mNumList{};
    bool mUserTurn = true;
    float mMatch3Alpha = 0;
    bool mShowMatch3 = false;
    engine::Color mMatchColor;
    engine::AudioSource* mAudio = nullptr;

    Game();
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FinishTurn(int index, int val);
    bool CheckFinish();
    void RestartGame();
    void AITurn();
    // [centre cell, kind] of the first complete line (kind 1 row, 2 column, 3 diagonal 2-4-6,
    // 4 diagonal 0-4-8), or [-1, -1].
    std::array<int, 2> FindMathch3() const;
    // A cell that completes a line of `val`'s marks, or -1.
    int FindMathc2(int val) const;
    // A uniformly random empty cell, or -1 when the board is full.
    int FindRandom() const;

  private:
    void PlaceHand(engine::Vec2 at);
};

}  // namespace MiniTicTacToe
