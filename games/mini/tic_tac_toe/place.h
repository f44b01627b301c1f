// One cell of the tic-tac-toe board: takes a mark when the finger enters it, and fades it in.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace MiniTicTacToe {

class Place : public engine::Component, public engine::ContactListener2D {
  public:
    // The mark fades in by this much opacity a frame: 20 frames.
    static constexpr float kFadeStep = 0.05f;

    std::shared_ptr<engine::Sprite> mSpriteRound;
    std::shared_ptr<engine::Sprite> mSpriteCross;
    int32_t mIndex = 0;
    engine::SpriteRenderer* mSprite = nullptr;
    int32_t mVal = 0;
    float mAlpha = 0;
    engine::Color mColorNone{0, 0, 0, 0};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Init();
    // Marks the cell with 1 (the player's cross) or 2 (the opponent's nought); a taken cell
    // ignores it.
    void PlaceVal(int val);
};

}  // namespace MiniTicTacToe
