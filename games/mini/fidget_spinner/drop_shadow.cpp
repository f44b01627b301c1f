// The drop shadow's placement under its caster.
#include "games/mini/fidget_spinner/drop_shadow.h"

#include "engine/core/game_object.h"

namespace MiniFidgetSpinner {
using namespace engine;

void DropShadow::Place() {
    if (!caster) return;
    const Vec3 p = caster->transform().position();
    transform().SetPosition({p.x + offset.x, p.y + offset.y, p.z + depth});
    transform().SetRotation(caster->transform().rotation());
}

}  // namespace MiniFidgetSpinner
