// A skill area around the hero: hits each pig as it enters, then every pig inside at each pulse.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "games/challenge/vorlen_mowing/enemy.h"

namespace VorlenMowing {

class SkillTrigger : public engine::Component {
  public:
    // The pigs inside; a pig destroyed since stays listed (as expired) until the next pulse.
    std::vector<engine::WeakRef<Enemy>> mEnemyList;
    float mTriggerDelta = 2;
    float mTriggerCurr = 0;
    float mDamage = 1;

    void Update() override;
    void AddEnemy(Enemy* enemy);
    void RemoveEnemy(Enemy* enemy);
};

}  // namespace VorlenMowing
