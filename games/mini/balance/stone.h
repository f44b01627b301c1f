// One river stone: remembers whether it has brought the next stone, lets go of the finger, clacks.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class AudioSource;
}

namespace MiniBalance {

class Stone : public engine::Component, public engine::ContactListener2D {
  public:
    static constexpr const char* kClackRecipe = "stone_clack";
    static constexpr int kClackVariants = 6;
    // Stones set down gently still touch audibly: softer than this is silent, and the clack
    // is at full volume from kFullSpeed.
    static constexpr float kSilentSpeed = 0.8f;
    static constexpr float kFullSpeed = 8;

    bool GetIsTriggerNewStone() const { return mIsTriggerNewStone; }
    void SetIsTriggerNewStone() { mIsTriggerNewStone = true; }

    // The finger lets go: the joint goes and from now on the stone may tip and roll.
    void LetGo();

    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    bool mIsTriggerNewStone = false;
};

}  // namespace MiniBalance
