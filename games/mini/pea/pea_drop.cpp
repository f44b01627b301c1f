// The flying pea: its start, flight, fading and end.
#include "games/mini/pea/pea_drop.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace MiniPea {
using namespace engine;

PeaDrop::PeaDrop() {
    Bind("DestroySelf", [this] { Destroy(gameObject()); });
}

void PeaDrop::PlaceAndRun(float x, float y) {
    transform().SetLocalPosition({x, y, kDepth});
    const Vec3 p = transform().position();
    mPos = {p.x + kFlight.x, p.y + kFlight.y, kDepth};
    mAni = true;
    if (auto* audio = GetComponent<AudioSource>()) audio->Play();
    Invoke("DestroySelf", kLifeTime);
    // It flies on its own from here: the last pea of a pod must not be dragged away with the
    // emptied pod, which leaves at the same moment.
    GameObject* pod = gameObject()->parent();
    if (pod && pod->parent()) {
        const Vec3 scale = transform().lossyScale();
        gameObject()->SetParent(pod->parent());
        transform().SetLocalScale(scale);
    }
}

void PeaDrop::Update() {
    if (!mAni) return;
    const float f = std::clamp(kEaseRate * Time::deltaTime(), 0.0f, 1.0f);
    transform().SetPosition(Vec3::Lerp(transform().position(), mPos, f));
    // Faded out over its second half, so it is gone before it comes to rest on a wide screen.
    mAge += Time::deltaTime();
    const float fade = std::clamp(2 * (1 - mAge / kLifeTime), 0.0f, 1.0f);
    for (auto* picture : gameObject()->GetComponentsInChildren<SpriteRenderer>()) picture->color.a = fade;
}

}  // namespace MiniPea
