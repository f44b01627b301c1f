// The pea's push: its empty place, the flying pea, and the counts.
#include "games/mini/pea/pea.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/pea/game.h"
#include "games/mini/pea/pea_drop.h"
#include "games/mini/pea/pea_group.h"

namespace MiniPea {
using namespace engine;

// Turns the first touch of a pea into its whole departure: the picture gives way to the empty
// place, a flying pea starts, then pod and counter are told.
void Pea::OnTriggerEnter2D(Collider2D*) {
    if (isBroken) return;
    isBroken = true;
    if (auto* picture = GetComponent<SpriteRenderer>()) picture->SetEnabled(false);
    if (mPeaBroken) mPeaBroken->SetActive(true);

    GameObject* pod = gameObject()->parent();
    // Created under the pod, so the pea's local position serves as the start point unconverted.
    // PlaceAndRun moves it out before OnPeaDrop can send the pod away.
    if (GameObject* flying = Resources::Instantiate(mPeaDropPrefab, pod)) {
        Vec2 at = transform().localPosition().xy();
        if (auto* collider = GetComponent<CircleCollider2D>()) at += collider->offset();
        if (auto* drop = flying->GetComponent<PeaDrop>()) drop->PlaceAndRun(at.x, at.y);
    }
    if (mPeaGroup) mPeaGroup->OnPeaDrop();
    if (Game::Instance) Game::Instance->OnScoreAdd();
}

}  // namespace MiniPea
