// A pea pod: six peas in a slot; once emptied it eases away down while a full one eases in.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace MiniPea {

class PeaGroup : public engine::Component {
  public:
    // A pod's moves cover this share of what is left of the way per second (an ease-out).
    static constexpr float kEaseRate = 6;
    // Full pods arrive from this far above their slot; empty ones leave as far below.
    static constexpr float kTravel = 20;
    // How long an empty pod lasts.
    static constexpr float kLeaveTime = 1;
    static constexpr int kPeas = 6;

    int32_t mIndex = 0;
    int32_t mPeaCount = kPeas;
    bool mLeaveAni = false;
    engine::Vec3 mLeavePos;
    bool mBirthAni = false;
    engine::Vec3 mBirthPos;
    // The two slots' places and rotations (degrees about z); slot 0 is also a little smaller.
    std::array<engine::Vec3, 2> mPosList{{{-0.25f, 4.25f, 0}, {0.59f, 3.9f, 0}}};
    std::array<float, 2> mRotationList{-105, -90};

    PeaGroup();
    void Update() override;

    // Puts the pod in slot `index`: its place, rotation and scale.
    void PlaceInSlot(int index);
    // A new pod for slot `index`: placed above its slot, on its way down into it.
    void OnBirth(int index);
    // One of its peas was pushed out; the last one sends the pod away and a full one in.
    void OnPeaDrop();
};

}  // namespace MiniPea
