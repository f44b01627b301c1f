// What the balance toy's zones do with what enters them.
#include "games/mini/balance/zones.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/collider_2d.h"
#include "games/mini/balance/game.h"
#include "games/mini/balance/stone.h"

namespace MiniBalance {
using namespace engine;

// Brings a new stone for each unmarked one entering the upper trigger, and destroys the object of
// any collider entering the lower. The mark sits on the stone, so two entering together bring two.
void NewTrigger::OnTriggerEnter2D(Collider2D* other) {
    Stone* stone = other ? other->gameObject()->GetComponent<Stone>() : nullptr;
    if (!stone || stone->GetIsTriggerNewStone()) return;
    stone->SetIsTriggerNewStone();
    if (Game::instance) Game::instance->ShowRandomStone();
}

void Land::OnTriggerEnter2D(Collider2D* other) {
    if (other) Destroy(other->gameObject());
}

}  // namespace MiniBalance
