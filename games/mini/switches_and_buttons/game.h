// The switch panel's controller: the hand that presses the controls follows the finger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace MiniSwitchesAndButtons {

// The hand is a finger marker (games/mini/common): while a finger is down it stands under it,
// and the moment the finger lifts it goes to kHandAway, out of every control's reach, which ends
// all its contacts: held switches turn back, held buttons come up.
class Game : public engine::Component {
  public:
    static constexpr engine::Vec2 kHandAway{999, 999};

    engine::GameObject* mHand = nullptr;
    const engine::Camera* mCamera = nullptr;
};

}  // namespace MiniSwitchesAndButtons
