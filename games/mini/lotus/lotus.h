// One lily pad: its home's size and its blossom are drawn at start; it carries its shadow along and
// grows in again after sinking home.
#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace MiniLotus {

class Lotus : public engine::Component {
  public:
    engine::GameObject* mShadow = nullptr;
    engine::Rigidbody2D* mBody = nullptr;
    float shadowSize = 0.1f;  // the shadow's offset unit
    float mScale = 1;         // the grow-in scale, 1 when grown

    // Growth per frame after a reset: from nothing to full size in 25 frames.
    static constexpr float kGrowStep = 0.04f;
    // The blossom tints: lilac pink, cream, white.
    static constexpr engine::Color kPink{0.96f, 0.73f, 1, 1};
    static constexpr engine::Color kCream{0.95f, 0.94f, 0.66f, 1};
    static constexpr engine::Color kWhite{0.9f, 0.9f, 0.9f, 1};

    // Back home at once, still and unturned, shrunk to nothing to grow in again.
    void ResetStatus();

    void Start() override;
    void Update() override;
};

}  // namespace MiniLotus
