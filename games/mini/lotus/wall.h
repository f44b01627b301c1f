// The pond's edge: a lily pad pushed against it sinks back home.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace MiniLotus {

class Wall : public engine::Component, public engine::ContactListener2D {
  public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace MiniLotus
