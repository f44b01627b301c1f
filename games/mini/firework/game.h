// The firework toy's controller: each switch on the panel turns its firework on and off.
#pragma once

#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace MiniFirework {

class Game : public engine::Component {
  public:
    // The label of a firework that is off, and of one that is on.
    static constexpr engine::Color kOffColor{1, 1, 1, 1};
    static constexpr engine::Color kOnColor{0.98f, 0.62f, 0, 1};

    // The parent of the switch labels: child i is the label of firework i (set by the scene).
    engine::GameObject* mLetterBox = nullptr;
    // Firework i's effect object, inactive while it is off (set by the scene).
    std::vector<engine::GameObject*> mFireworks;
    // The fireworks that are on.
    std::set<int> mHt;

    // Switch `name` was pressed: firework `name` goes on if it was off, off if it was on.
    void OnClickSelect(int name);

    void Start() override;
};

}  // namespace MiniFirework
