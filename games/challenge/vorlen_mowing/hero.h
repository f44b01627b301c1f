// The hero: walks at one unit a second toward where the joystick points, the camera behind it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace VorlenMowing {

class Hero : public engine::Component {
  public:
    static constexpr float kSpeed = 1;
    // The camera sits a little below the hero, far back along the view axis.
    static constexpr engine::Vec3 kCameraOffset{0, -0.5f, -50};

    engine::GameObject* mCamera = nullptr;
    engine::Vec3 mMoveVec;

    void Update() override;
    void SetMoveVec(engine::Vec3 vec) {
        mMoveVec.x = vec.x;
        mMoveVec.y = vec.y;
    }
    void BeAttack() {}
};

}  // namespace VorlenMowing
