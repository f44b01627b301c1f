// The finger marker: a small kinematic body that follows the first touch and sets off triggers.
#pragma once

#include <deque>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace MiniCommon {

// Toys whose pieces answer a finger passing over them (pop-it bubbles, peas, tic-tac-toe cells,
// switches) give the finger a body of its own: this component on an object with a kinematic
// Rigidbody2D and a small collider. While the first touch is down the marker follows it (swept,
// so it crosses every trigger on its way); a new touch jumps it there in one step, without
// sweeping across the board; with no finger down it waits at `parkPosition`, out of every piece's
// reach.
class FingerMarker : public engine::Component {
  public:
    const engine::Camera* camera = nullptr;
    engine::Vec2 parkPosition{20, 0};
    // Distance from a perspective camera to the toy's plane.
    float depth = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Whether a finger is down and the marker with it.
    bool touching() const { return mTouching; }

  private:
    void JumpTo(engine::Vec2 p);
    // A jump waits until a physics step has seen the marker where the last one put it: a tap
    // shorter than a step still touches what is under it, and a finger lifted and put down
    // again at once still leaves and enters.
    void Jump(engine::Vec2 p);
    void TakeNextJump();
    static constexpr size_t kMaxWaitingJumps = 3;
    bool mTouching = false;
    bool mSeen = true;  // a physics step has run since the last jump
    // Jumps waiting for their turn, oldest first; a few at most.
    std::deque<engine::Vec2> mJumps;
};

// Makes the marker object under `parent`: a kinematic body, a circle collider of `radius` on
// `layer`, the component, parked. Returns the object ("Hand" by default). The collider is a
// trigger, so the finger passes through the toy's bodies; a toy whose pieces the finger must push
// or press (switches) turns that off and asks its body for full kinematic contacts.
engine::GameObject* AddFingerMarker(engine::GameObject* parent, const engine::Camera* camera, float radius,
                                    int layer, engine::Vec2 parkPosition, const char* name = "Hand");

}  // namespace MiniCommon
