// The pod's slot, its arrival and its leaving.
#include "games/mini/pea/pea_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "games/mini/pea/game.h"

namespace MiniPea {
using namespace engine;

// Eases a pod into its slot and, after its last pea, out again. OnBirth and OnPeaDrop only set
// targets and flags; Update does the moving. The timed DestroySelf bound here ends the emptied
// pod.
PeaGroup::PeaGroup() {
    Bind("DestroySelf", [this] { Destroy(gameObject()); });
}

void PeaGroup::PlaceInSlot(int index) {
    mIndex = index;
    transform().SetLocalPosition(mPosList[index]);
    transform().SetLocalEulerZ(mRotationList[index]);
    const float scale = index == 1 ? 1.0f : 0.9f;
    transform().SetLocalScale({scale, scale, scale});
}

void PeaGroup::OnBirth(int index) {
    PlaceInSlot(index);
    mBirthPos = mPosList[index];
    // Overrides the resting place PlaceInSlot has just set: slot 1 starts at y 23.9 and eases to
    // 3.9.
    transform().SetLocalPosition(mBirthPos + Vec3{0, kTravel, 0});
    mBirthAni = true;
}

void PeaGroup::OnPeaDrop() {
    --mPeaCount;
    if (mPeaCount != 0) return;
    if (Game::Instance) Game::Instance->SendNewPeaGroup(mIndex);
    mLeaveAni = true;
    mLeavePos = transform().localPosition() - Vec3{0, kTravel, 0};
    // With both flags set, Update would pull the pod towards both targets each frame.
    mBirthAni = false;
    Invoke("DestroySelf", kLeaveTime);
}

void PeaGroup::Update() {
    // The toy's root sits at the world origin, unturned and unscaled: local targets are world ones.
    const float f = std::clamp(kEaseRate * Time::deltaTime(), 0.0f, 1.0f);
    Transform& t = transform();
    // At 60 frames a second f is 0.1; the clamp keeps a frame longer than 1/6 s from overshooting.
    if (mBirthAni) t.SetPosition(Vec3::Lerp(t.position(), mBirthPos, f));
    if (mLeaveAni) t.SetPosition(Vec3::Lerp(t.position(), mLeavePos, f));
}

}  // namespace MiniPea
