// The ping-pong cup toy's trigger zones: the release line, the cup's mouth and the cup's bottom.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace MiniPingPongCup {

// Across the play area: a held ball carried over it is let go at once.
class Line : public engine::Component, public engine::ContactListener2D {
  public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The cup's mouth: a ball going in is squeezed to fit it.
class PreTrigger : public engine::Component, public engine::ContactListener2D {
  public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The cup's bottom: a ball that reaches it is counted 1.2 s later, when it has surely stayed in.
class Trigger : public engine::Component, public engine::ContactListener2D {
  public:
    static constexpr float kConfirmDelay = 1.2f;

    Trigger();
    // Tells the game about the landing and listens again.
    void FireNewLevel();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace MiniPingPongCup
