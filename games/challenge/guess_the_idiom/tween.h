// Small motions of the play screen: a character flying into its slot, a pop, a gentle shake.
#pragma once

#include <functional>

#include "engine/anim/ease.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace GuessTheIdiom {

// Moves a UI element's anchored position and scale between two poses, then runs `done`. Each
// tween is a throwaway component on the moving object; a new one on the same object replaces it.
class Tween : public engine::Component {
  public:
    struct Pose {
        engine::Vec2 position;
        engine::Vec2 scale{1, 1};
    };
    static Tween* Run(engine::GameObject* o, Pose from, Pose to, float duration, engine::Ease ease,
                      std::function<void()> done = nullptr);
    // A quick grow-and-settle, leaving the element where it stands.
    static Tween* Pop(engine::GameObject* o, float duration = 0.22f);

    void Update() override;
    // Lands on the final pose at once (used when the element is about to be reused).
    void Finish();

  private:
    void Apply(float u);
    Pose mFrom, mTo;
    float mDuration = 0.2f, mElapsed = 0;
    engine::Ease mEase = engine::Ease::InOut;
    bool mPop = false;
    std::function<void()> mDone;
};

// Shakes an element side to side around its resting position and puts it back exactly; used for
// a full but wrong answer, which the game otherwise leaves without comment.
class Shake : public engine::Component {
  public:
    static void Run(engine::GameObject* o, float duration = 0.45f, float amplitude = 14);
    void Update() override;
    void OnDisable() override;

  private:
    void Restore();
    engine::Vec2 mRest;
    float mDuration = 0.45f, mAmplitude = 14, mElapsed = 0;
    bool mActive = false;
};

}  // namespace GuessTheIdiom
