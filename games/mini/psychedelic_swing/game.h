// The swing's controller: the pointer sways at a tenth of the swing's angle, the ring spins.
#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace PsychedelicSwing {

class Game : public engine::Component {
  public:
    static constexpr float kRingSpeed = 800;  // degrees per second
    // The pointer stands this far round when the swing hangs straight, and turns a tenth as far
    // as the swing does.
    static constexpr float kHandRest = 15, kHandShare = 0.1f;
    // Past this the swing's angle counts as the other way round (it leans back from over the top).
    static constexpr float kWrapAbove = 200;

    engine::GameObject* mHand = nullptr;   // the pointer
    engine::GameObject* mClock = nullptr;  // the swinging piece the pointer follows
    engine::GameObject* mRing = nullptr;
    // Degrees the ring has turned since the toy opened. A double: the toy runs for days, and a
    // float this large would round the frame's 13 degrees away.
    double mAngle = 0;

    // The pointer's angle for the swing at `clockDegrees`.
    static float HandAngle(float clockDegrees);

    void Update() override;
};

}  // namespace PsychedelicSwing
