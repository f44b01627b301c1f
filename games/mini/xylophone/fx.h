// The xylophone's hit effect: a short burst that removes itself.
#pragma once

#include "engine/core/component.h"

namespace MiniXylophone {

class Fx : public engine::Component {
  public:
    static constexpr float kLifetime = 1.0f;

    Fx();
    void Start() override;
    void DestroySelf();
};

}  // namespace MiniXylophone
