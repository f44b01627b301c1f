// The bubble's press: once only, then it tells the game.
#include "games/mini/pop_it/pop.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "games/mini/pop_it/game.h"

namespace MiniPopIt {

void Pop::OnTriggerEnter2D(engine::Collider2D*) {
    if (isPop) return;
    isPop = true;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(kIsPop, true);
    if (Game::instance) Game::instance->OnPopIt();
}

}  // namespace MiniPopIt
