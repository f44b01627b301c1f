// The ring's turn: toward the target about the view axis, the shorter way, at a capped speed.
#include "games/challenge/vorlen_mowing/skill_taichi.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace VorlenMowing {

void Skill_TaiChi::Update() {
    if (mRing) {
        const float now = mRing->transform().localEulerZ();
        // The rotations about one axis as unit quaternions are (0, 0, sin a/2, cos a/2); their dot
        // product is the cosine of half the angle between them.
        float delta = std::fmod(mEularZ - now, 360.0f);
        if (delta > 180) delta -= 360;
        if (delta <= -180) delta += 360;
        const float dot = std::abs(std::cos(delta * 3.14159265f / 360));
        const float step = kTurnSpeed * engine::Time::deltaTime();
        mRing->transform().SetLocalEulerZ(dot > 0.999999f ? mEularZ : now + std::clamp(delta, -step, step));
    }
    mEularZ -= 1;
}

}  // namespace VorlenMowing
