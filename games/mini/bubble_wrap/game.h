// The bubble wrap toy's controller: lays out the sheet, counts the pops and refills the sheet.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace MiniBubbleWrap {

class Game : public engine::Component {
  public:
    // The pause between the last bubble of a sheet and its refill.
    static constexpr float kRefillDelay = 1.2f;
    // The sheet's grid: bubbles are this far apart in a row, rows this far apart, and the grid
    // sits this much below the sheet's middle.
    static constexpr float kColumnSpacing = 1.25f;
    static constexpr float kRowSpacing = 1.08f;
    static constexpr float kDrop = 0.1f;

    // The sheet, parent of every bubble.
    engine::GameObject* mBox = nullptr;
    // Template path of a bubble.
    std::string mBubblePrefab;
    // The finger object (a FingerMarker) that pops the bubbles.
    engine::GameObject* mTrigger = nullptr;
    engine::Text* mBrokenNumber = nullptr;
    // Pops since the toy opened, and on the current sheet.
    int32_t mBrokenTotal = 0;
    int32_t mBrokenScreen = 0;
    // Bubbles in an even row (odd rows have one less), and rows.
    int32_t mW = 8;
    int32_t mH = 11;
    // Bubbles on the sheet, counted as it is laid out.
    int32_t mTotal = 0;

    Game();
    void Start() override;

    // The local position of bubble j of row i on the sheet.
    engine::Vec3 BubblePosition(int row, int column) const;
    // Lays out mH rows of bubbles: mW in even rows, one less in odd ones, each row centred.
    void InitBubbles();
    // A bubble has popped: count it, and refill the sheet a little after its last one.
    void AddBroken();
    // Every bubble intact again; the counter goes on.
    void ResetAllBubbles();
    void ResetBrokenShow();
};

}  // namespace MiniBubbleWrap
