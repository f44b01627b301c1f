// Picking a block under the finger and pulling it along by a spring until the finger lets go.
#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "games/challenge/unblock_puzzle_escape/block_unit.h"
#include "games/challenge/unblock_puzzle_escape/game.h"
#include "games/mini/common/finger_drag.h"

namespace ChallengeUnblockPuzzleEscape {
using namespace engine;

BlockUnit* Game::HeldPiece() const {
    if (!mHeldPiece || !mTargetJoint) return nullptr;
    return mHeldPiece->GetComponent<TargetJoint2D>() == mTargetJoint ? mHeldPiece : nullptr;
}

void Game::TryFetchBlock() {
    if (Input::touchCount() == 0 || mIsPass) return;
    if (mHand) mHand->SetActive(false);
    if (!mCamera) return;
    const Touch& touch = Input::GetTouch(0);
    const Vec2 point = MiniCommon::TouchWorldPoint(mCamera, touch);

    if (touch.phase == TouchPhase::Began) {
        // A grab whose release never came (the finger left on another touch) ends before a new
        // one starts, so one block at a time is ever pulled.
        if (BlockUnit* stale = HeldPiece()) stale->Drop();
        mTargetJoint = nullptr;
        mHeldPiece = nullptr;
        // A press on a control (restart, undo, a dialog over the board) is the control's.
        if (EventSystem::pointerOverUI()) return;
        PhysicsWorld2D* world = PhysicsWorld2D::Of(mBlockContainer);
        Collider2D* collider = world ? world->OverlapPoint(point, mDragLayers) : nullptr;
        Rigidbody2D* body = collider ? collider->attachedRigidbody() : nullptr;
        if (!body) return;
        // The other blocks stay kinematic: the dragged one stops against them.
        body->SetBodyType(BodyType2D::Dynamic);
        mTargetJoint = MiniCommon::GrabAt(world, mDragLayers, point);
        mHeldPiece = mTargetJoint ? body->GetComponent<BlockUnit>() : nullptr;
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // The piece drops itself on the pointer's release; a first touch that was not the
        // pointer ends without one, so the drop happens here.
        BlockUnit* held = HeldPiece();
        mTargetJoint = nullptr;
        if (held && !Input::GetMouseButtonUp(0)) held->Drop();
        if (!held) mHeldPiece = nullptr;
    }
    if (mTargetJoint) mTargetJoint->SetTarget(point);
}

}  // namespace ChallengeUnblockPuzzleEscape
