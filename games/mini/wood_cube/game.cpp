// The wood cube toy: the finger drag every frame.
#include "games/mini/wood_cube/game.h"

#include "engine/audio/audio_clip.h"
#include "games/mini/common/finger_drag.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/wood_cube/wood_cube.h"

namespace MiniWoodcube {

void Game::Start() {
    mKnocks = MiniCommon::PreloadHitSounds(WoodCube::kKnockRecipe, WoodCube::kKnockVariants);
}

void Game::Update() {
    mDrag.Update();
}

}  // namespace MiniWoodcube
