// A bar struck: its note from the start, and one hit effect where the mallet came in.
#include "games/mini/xylophone/xylophone.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/physics_world_3d.h"
#include "engine/resources/resources.h"

namespace MiniXylophone {
using namespace engine;

void Xylophone::Start() {
    mAudio = GetComponent<AudioSource>();
}

void Xylophone::OnTriggerEnter(Collider3D* other) {
    if (mAudio) mAudio->Play();
    // A quick slide crosses several bars in one physics step: each effect goes where the mallet
    // passed this bar, not where the step left it.
    const auto* world = gameObject()->GetComponentInParent<PhysicsWorld3D>();
    const Vec3 at = world ? world->PositionAtEvent(other) : other->transform().position();
    if (GameObject* fx = Resources::Instantiate(mFx, gameObject()->parent()))
        fx->transform().SetPosition({at.x, kFxHeight, at.z});
}

}  // namespace MiniXylophone
