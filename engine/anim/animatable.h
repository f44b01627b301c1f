// What an animation clip needs from a drawing component to drive its colour and sprite.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

// Drawing components (sprites, UI images, text) implement this; a clip's colour and sprite
// tracks give their values to the first component of the target that does.
class Animatable {
  public:
    virtual ~Animatable() = default;
    virtual void SetAnimatedColor(Color) {}
    virtual Color GetAnimatedColor() const { return {}; }
    virtual void SetAnimatedSprite(const std::string& /*path*/) {}
};

}  // namespace engine
