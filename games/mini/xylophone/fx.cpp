// The hit effect's one second.
#include "games/mini/xylophone/fx.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace MiniXylophone {

Fx::Fx() {
    Bind("DestroySelf", [this] { DestroySelf(); });
}

void Fx::Start() {
    Invoke("DestroySelf", kLifetime);
}

void Fx::DestroySelf() {
    engine::Destroy(gameObject());
}

}  // namespace MiniXylophone
