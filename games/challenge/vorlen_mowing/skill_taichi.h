// The tai-chi ring of the skill area: its target turns a degree a frame, the ring follows slower.
#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace VorlenMowing {

class Skill_TaiChi : public engine::Component {
  public:
    // The ring turns toward its target by at most this many degrees a second.
    static constexpr float kTurnSpeed = 50;

    engine::GameObject* mRing = nullptr;
    float mEularZ = 0;

    void Update() override;
};

}  // namespace VorlenMowing
