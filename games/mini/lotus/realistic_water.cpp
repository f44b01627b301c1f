// The drifting water texture.
#include "games/mini/lotus/realistic_water.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace MiniLotus {
using namespace engine;

// Sets the texture's offset from the total running time at each fixed step, not by adding up;
// without the renderer Start looks up, or its material, nothing moves.
void RealisticWater::Start() {
    mRenderer = GetComponent<MeshRenderer>();
}

void RealisticWater::FixedUpdate() {
    if (!mRenderer || !mRenderer->material) return;
    const float t = Time::time();
    mRenderer->material->mainTextureOffset = {t * scrollSpeedX, t * scrollSpeedY};
}

}  // namespace MiniLotus
