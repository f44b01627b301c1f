// A shadow that stays a fixed world offset from what casts it and turns with it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace MiniFidgetSpinner {

// On the shadow's own object (not a child of the caster, whose turning would swing the offset
// round): the light stays where it is while the spinner turns under it.
class DropShadow : public engine::Component {
  public:
    engine::GameObject* caster = nullptr;
    engine::Vec2 offset;  // world units, toward where the light sends it
    float depth = 0.5f;   // farther from the camera than the caster, so it is drawn below

    void Start() override { Place(); }  // in place from the first drawn frame
    void LateUpdate() override { Place(); }

  private:
    void Place();
};

}  // namespace MiniFidgetSpinner
