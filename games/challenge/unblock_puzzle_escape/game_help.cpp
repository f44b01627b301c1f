// The help hand: the next move of the stored solution for the board as it stands, shown again and again.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "games/challenge/unblock_puzzle_escape/block_unit.h"
#include "games/challenge/unblock_puzzle_escape/game.h"
#include "games/challenge/unblock_puzzle_escape/level_help.h"

namespace ChallengeUnblockPuzzleEscape {
using engine::Vec3;

namespace {

// Rotation (degrees about the view axis) and horizontal scale that turn the left-pointing hand
// toward a direction code.
struct HandPose {
    float angle;
    float scaleX;
};
HandPose PoseFor(int direction) {
    switch (direction) {
        case kHelpRight:
            return {0, -1};
        case kHelpUp:
            return {90, -1};
        case kHelpDown:
            return {90, 1};
        default:
            return {0, 1};
    }
}

void Pose(engine::GameObject* o, float angle, float scaleX) {
    o->transform().SetLocalEulerZ(angle);
    const Vec3 s = o->transform().localScale();
    o->transform().SetLocalScale({scaleX, s.y, s.z});
}

}  // namespace

void Game::GetHelp() {
    if (!mLvMgr) return;
    const std::vector<int> move = mLvMgr->GetLevelHelp(mBlockData);
    // No move (the bee is out, or the lookup failed): the current step stays.
    if (move.size() < 4 || move[0] < 0 || move[0] >= (int)mBlockData.blocks.size()) return;
    Block* block = mBlockData.blocks[move[0]].get();
    mHelpBlock = block;
    BlockUnit* unit = block->blockUnit;
    const float side = unit ? unit->mSide : kCellSide;
    mHelpTo = {(move[1] - 2.5f) * side, (2.5f - move[2]) * side + kBoardCentreY + kHelpLift, 0};
    // The block's own cell: a piece that is still gliding there after its drop starts the hand
    // where it will stand, not half a cell off.
    const Vec3 rest =
        unit ? unit->Pos2Vector3()
             : Vec3{(block->pos.x - 2.5f) * side, (2.5f - block->pos.y) * side + kBoardCentreY, 0};
    mHelpFrom = mBlockContainer ? mBlockContainer->transform().TransformPoint(rest) : rest;
    if (!mHand) return;
    mHand->transform().SetPosition(mHelpFrom);
    const HandPose pose = PoseFor(move[3]);
    Pose(mHand, pose.angle, pose.scaleX);
    if (mHand->childCount() > 0) Pose(mHand->GetChild(0), 0, pose.scaleX);
}

void Game::TryShowHelpHand() {
    if (engine::Input::touchCount() > 0 || mIsPass || !mHelpBlock || !mHand) return;
    mHand->SetActive(true);
    engine::Transform& t = mHand->transform();
    const Vec3 p = t.localPosition();
    const Vec3 d = mHelpTo - p;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float step = kHelpSpeed * engine::Time::deltaTime();
    const Vec3 next = distance <= step ? mHelpTo : p + d * (step / distance);
    t.SetLocalPosition(next);
    const Vec3 left = mHelpTo - next;
    if (std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z) < 1) t.SetPosition(mHelpFrom);
}

}  // namespace ChallengeUnblockPuzzleEscape
