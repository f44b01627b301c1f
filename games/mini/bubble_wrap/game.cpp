// The bubble wrap toy: the sheet, its counter and its refill.
#include "games/mini/bubble_wrap/game.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "games/mini/bubble_wrap/bubble.h"

namespace MiniBubbleWrap {
using namespace engine;

Game::Game() {
    // The name must match the string AddBroken passes to Invoke, or the refill would not reach
    // this handler.
    Bind("ResetAllBubbles", [this] { ResetAllBubbles(); });
}

void Game::Start() {
    ResetBrokenShow();
    InitBubbles();
}

Vec3 Game::BubblePosition(int row, int column) const {
    const int n = mW - row % 2;
    // Centring on n shifts odd rows by half a column: with mW 8, row 0 starts at -3.5 * 1.25 =
    // -4.375 and row 1 at -3 * 1.25 = -3.75.
    return {(column - (n - 1) * 0.5f) * kColumnSpacing, (row - (mH - 1) * 0.5f) * kRowSpacing - kDrop, 0};
}

void Game::InitBubbles() {
    if (mH <= 0 || !mBox) return;
    for (int i = 0; i < mH; ++i) {
        const int n = mW - i % 2;
        for (int j = 0; j < n; ++j) {
            GameObject* bubble = Resources::Instantiate(mBubblePrefab, mBox);
            if (!bubble) return;
            bubble->transform().SetLocalPosition(BubblePosition(i, j));
            // Counted per bubble made, so 8 by 11 gives 6 * 8 + 5 * 7 = 83, and a sheet cut short
            // can still reach its refill.
            ++mTotal;
        }
    }
}

void Game::AddBroken() {
    ++mBrokenTotal;
    ++mBrokenScreen;
    ResetBrokenShow();
    if (mBrokenScreen >= mTotal) Invoke("ResetAllBubbles", kRefillDelay);
}

void Game::ResetAllBubbles() {
    // Only the sheet's count restarts; mBrokenTotal keeps running.
    mBrokenScreen = 0;
    if (!mBox) return;
    for (int i = 0; i < mBox->childCount(); ++i)
        if (auto* bubble = mBox->GetChild(i)->GetComponent<Bubble>()) bubble->InitRandomState();
}

void Game::ResetBrokenShow() {
    if (mBrokenNumber) mBrokenNumber->SetText(std::to_string(mBrokenTotal));
}

}  // namespace MiniBubbleWrap
