// The skill area's list, its entry hit and its pulse.
#include "games/challenge/vorlen_mowing/skill_trigger.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "games/challenge/vorlen_mowing/enemy.h"

namespace VorlenMowing {

void SkillTrigger::AddEnemy(Enemy* enemy) {
    if (!enemy) return;
    mEnemyList.emplace_back(enemy);
    enemy->Attack(mDamage);
}

void SkillTrigger::RemoveEnemy(Enemy* enemy) {
    std::erase_if(mEnemyList, [enemy](const engine::WeakRef<Enemy>& e) { return e.get() == enemy; });
}

void SkillTrigger::Update() {
    mTriggerCurr += engine::Time::deltaTime();
    if (mTriggerCurr < mTriggerDelta) return;
    // Pigs destroyed since (by this pulse's hits or another area's) leave the list first.
    std::erase_if(mEnemyList, [](const engine::WeakRef<Enemy>& e) { return !e.get() || !e.get()->alive(); });
    const std::vector<engine::WeakRef<Enemy>> hit = mEnemyList;
    for (const auto& e : hit)
        if (Enemy* pig = e.get(); pig && pig->alive()) pig->Attack(mDamage);
    mTriggerCurr = 0;
}

}  // namespace VorlenMowing
