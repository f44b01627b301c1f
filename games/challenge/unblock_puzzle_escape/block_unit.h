// A block's scene piece: grid and board conversions, the snap and glide after a drop, the bee's flight.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "games/challenge/unblock_puzzle_escape/block.h"

namespace engine {
class Rigidbody2D;
}

namespace ChallengeUnblockPuzzleEscape {

// The board in board coordinates (local to the block container, y upward, canvas units): 6 x 6
// cells of 104, centred on (0, 82).
inline constexpr float kCellSide = 104;
inline constexpr float kBoardCentreY = 82;

class BlockUnit : public engine::Component {
  public:
    Block* mBlock = nullptr;
    // Its own body, found at creation; a piece without one is only a picture.
    engine::Rigidbody2D* mBody = nullptr;
    float mSide = kCellSide;
    // Gliding speed toward its cell after a drop, units per second.
    float mSpeed = 200;
    bool mEscape = false;

    // The bee's flight: straight down at this speed, but never more than one cell's worth in one
    // frame (a long frame must not make it jump).
    static constexpr float kEscapeSpeed = 1500;
    static constexpr float kEscapeMaxStep = 100;
    // Taking back a move slides the piece home quickly rather than at the snapping pace.
    static constexpr float kUndoSpeed = 1600;

    void Awake() override;
    void Update() override;

    // Remembers the block, puts the piece on the block's cell and appends the block's index to the
    // piece's name.
    void SetBlockData(Block* block);
    void BeeEscape() { mEscape = true; }
    // The block's cell becomes the grid cell nearest the piece's position.
    void CheckPosition();

    // Resting position of the block, and of cell (x, y): the centre of the first cell.
    engine::Vec3 Pos2Vector3() const;
    engine::Vec3 Position2Vector3(int x, int y) const;
    float Pos2CoordX(int x) const;
    float Pos2CoordY(int y) const;
    // Board coordinate to column or row: the nearest whole number, an exact half to the even one.
    int Coord2PosX(float x) const;
    int Coord2PosY(float y) const;

    // Lets go of the finger's joint: the body stops, the block takes its nearest cell and the game
    // hears of the drop. Run by the pointer's release, or by the game when a grab must end early.
    void Drop();
    // Where the block stood before its last drop.
    GridPos droppedFrom() const { return mDroppedFrom; }
    // Slides the piece back to its block's cell (set by the caller) at the undo pace.
    void GlideBack() { mGlideBack = true; }
    // The piece sits exactly on its block's cell.
    bool AtRest() const;

  private:
    void Glide(float dt);

    GridPos mDroppedFrom;
    bool mGlideBack = false;
};

}  // namespace ChallengeUnblockPuzzleEscape
