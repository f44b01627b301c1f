// The fidget spinner toy: the spring for the spinner's arms, the carry for everything else.
#include "games/mini/fidget_spinner/game.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/fidget_spinner/scene.h"

namespace MiniFidgetSpinner {
using namespace engine;

void Game::Start() {
    // Every take of the marbles' clink made up front, so the first hard hit does not wait.
    mClinks = MiniCommon::PreloadHitSounds(kClinkRecipe, kClinkVariants);
    mDrag = MiniCommon::FingerDrag(gameObject(), mCamera, m_DragLayers);
    // The spinner's arms are its polygon colliders: pulled at the touched point they turn the
    // spinner on its pivot. A marble follows the finger as if pinched.
    mDrag.holdFor = [](Collider2D* touched) {
        using Hold = MiniCommon::FingerDrag::Hold;
        return touched->gameObject()->GetComponent<PolygonCollider2D>() ? Hold::Spring : Hold::Carry;
    };
}

void Game::Update() {
    mDrag.Update();
}

}  // namespace MiniFidgetSpinner
