// The wooden block's own behaviour: its shadows, letting go and knocking.
#include "games/mini/wood_cube/wood_cube.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "games/mini/common/finger_drag.h"
#include "games/mini/common/hit_sound.h"

namespace MiniWoodcube {
using namespace engine;

void WoodCube::Start() {
    audio1 = GetComponent<AudioSource>();
    PlaceShadows();  // in place from the first drawn frame, not one frame late
}

void WoodCube::Update() {
    MiniCommon::ReleaseGrabOnPointerUp(gameObject());
    PlaceShadows();
}

void WoodCube::PlaceShadows() {
    const Vec3 p = transform().position();
    const Quat r = transform().rotation();
    const float s = shadowSize;
    // Farther from the camera than the block, so they are drawn under it.
    if (shadow0) {
        shadow0->transform().SetPosition({p.x - 0.5f * s, p.y - 1.5f * s, p.z + 0.8f});
        shadow0->transform().SetRotation(r);
    }
    if (shadow1) {
        shadow1->transform().SetPosition({p.x + 0.5f * s, p.y + 1.5f * s, p.z + 0.9f});
        shadow1->transform().SetRotation(r);
    }
}

void WoodCube::OnCollisionEnter2D(const Collision2D& collision) {
    MiniCommon::PlayHitSound(audio1, collision.relativeSpeed(), kKnockRecipe, kKnockVariants);
}

}  // namespace MiniWoodcube
