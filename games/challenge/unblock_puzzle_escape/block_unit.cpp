// A block piece: where its cell is on the board, the snap to the nearest cell and the glide onto it.
#include "games/challenge/unblock_puzzle_escape/block_unit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "engine/platform/input.h"
#include "games/challenge/unblock_puzzle_escape/game.h"

namespace ChallengeUnblockPuzzleEscape {
using engine::Vec3;

namespace {

// The nearest whole number; exactly halfway goes to the even neighbour (so a block dropped right
// on a cell border always lands on the same side, whichever way it came from).
int RoundHalfToEven(double v) {
    const double below = std::floor(v);
    const double rest = v - below;
    const int n = (int)below;
    if (rest > 0.5) return n + 1;
    if (rest < 0.5) return n;
    return n % 2 == 0 ? n : n + 1;
}

}  // namespace

void BlockUnit::Awake() {
    mBody = GetComponent<engine::Rigidbody2D>();
}

void BlockUnit::SetBlockData(Block* block) {
    mBlock = block;
    if (!block) return;
    transform().SetLocalPosition(Pos2Vector3());
    gameObject()->SetName(gameObject()->name() + std::to_string(block->index));
}

float BlockUnit::Pos2CoordX(int x) const {
    return (x - 2.5f) * mSide;
}

float BlockUnit::Pos2CoordY(int y) const {
    return (2.5f - y) * mSide + kBoardCentreY;
}

Vec3 BlockUnit::Position2Vector3(int x, int y) const {
    return {Pos2CoordX(x), Pos2CoordY(y), 0};
}

Vec3 BlockUnit::Pos2Vector3() const {
    return mBlock ? Position2Vector3(mBlock->pos.x, mBlock->pos.y) : transform().localPosition();
}

int BlockUnit::Coord2PosX(float x) const {
    return RoundHalfToEven((double)x / mSide + 2.5);
}

int BlockUnit::Coord2PosY(float y) const {
    return RoundHalfToEven(2.5 - ((double)y - kBoardCentreY) / mSide);
}

void BlockUnit::CheckPosition() {
    if (!mBlock) return;
    const Vec3 p = transform().localPosition();
    mBlock->pos = {Coord2PosX(p.x), Coord2PosY(p.y)};
}

bool BlockUnit::AtRest() const {
    const Vec3 p = transform().localPosition(), rest = Pos2Vector3();
    return p.x == rest.x && p.y == rest.y;
}

void BlockUnit::Drop() {
    if (auto* joint = GetComponent<engine::TargetJoint2D>()) gameObject()->RemoveComponent(joint);
    if (mBody) {
        mBody->SetBodyType(engine::BodyType2D::Kinematic);
        mBody->SetVelocity({0, 0});
        mBody->SetAngularVelocity(0);
    }
    if (mBlock) mDroppedFrom = mBlock->pos;
    CheckPosition();
    if (Game::instance) Game::instance->OnBlockMoved(this);
}

void BlockUnit::Glide(float dt) {
    const Vec3 p = transform().localPosition();
    const Vec3 rest = Pos2Vector3();
    const float dx = rest.x - p.x, dy = rest.y - p.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance == 0) {
        mGlideBack = false;
        return;
    }
    const float step = (mGlideBack ? kUndoSpeed : mSpeed) * dt;
    if (distance <= step) {
        transform().SetLocalPosition({rest.x, rest.y, p.z});
        mGlideBack = false;
    } else {
        transform().SetLocalPosition({p.x + dx / distance * step, p.y + dy / distance * step, p.z});
    }
}

void BlockUnit::Update() {
    if (mBody) {
        if (engine::Input::GetMouseButtonUp(0) && GetComponent<engine::TargetJoint2D>()) Drop();
        if (mBody->isKinematic()) Glide(engine::Time::deltaTime());
    }
    if (mEscape) {
        // Down the bee's column and out through the gap in the frame, for as long as it exists.
        const Vec3 p = transform().localPosition();
        const float fall = std::min(kEscapeSpeed * engine::Time::deltaTime(), kEscapeMaxStep);
        transform().SetLocalPosition({p.x, p.y - fall, p.z});
    }
}

}  // namespace ChallengeUnblockPuzzleEscape
