// The steel balls toy: the honeycomb at start, then the finger drag every frame.
#include "games/mini/steel_ball/game.h"

#include "app/utils.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "games/mini/common/finger_drag.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/steel_ball/ball.h"

namespace MiniSteelBall {
using namespace engine;

// Fills the honeycomb once at start, then hands every frame to the finger drag. FillBalls only
// adds balls, so the container must be emptied before a refill.
Vec3 Game::SlotPosition(int row, int slot) {
    const int n = SlotsInRow(row);
    // Rows are centred on x = 0: six slots start at -2.5 * 1.16 = -2.9, five at -2.32, half a
    // column further in.
    return {(slot - (n - 1) * 0.5f) * kColumnSpacing, (row - 2) * kRowSpacing, 0};
}

void Game::FillBalls() {
    for (int i = 0; i < kRows; ++i) {
        const int n = SlotsInRow(i);
        for (int j = 0; j < n; ++j) {
            // Every slot takes one draw, filled or not.
            if (App::Utils::GetRandom() > kEmptyAbove) continue;
            GameObject* ball = Resources::Instantiate(mBallPrefab, mBallContainer);
            if (ball) ball->transform().SetLocalPosition(SlotPosition(i, j));
        }
    }
}

void Game::Start() {
    mClinks = MiniCommon::PreloadHitSounds(Ball::kClinkRecipe, Ball::kClinkVariants);
    FillBalls();
}

void Game::Update() {
    mDrag.Update();
}

}  // namespace MiniSteelBall
