// The bamboo wind chimes toy: the finger drag, nothing more; the strings and the knocks do the rest.
#include "games/mini/bamboo_wind_chimes/game.h"

#include "engine/core/game_object.h"

namespace MiniBambooWindChimes {

void Game::Start() {
    mDrag = MiniCommon::FingerDrag(gameObject(), mCamera, m_DragLayers);
}

void Game::Update() {
    mDrag.Update();
}

}  // namespace MiniBambooWindChimes
