// The pond's edge sends lily pads home.
#include "games/mini/lotus/wall.h"

#include "engine/core/game_object.h"
#include "games/mini/lotus/lotus.h"

namespace MiniLotus {
using namespace engine;

void Wall::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    if (!other || other->name() != "Lotus") return;
    if (auto* leaf = other->GetComponent<Lotus>()) leaf->ResetStatus();
}

}  // namespace MiniLotus
