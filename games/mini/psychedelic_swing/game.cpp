// Each frame: the pointer from the swing's angle, the ring from the time gone by.
#include "games/mini/psychedelic_swing/game.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace PsychedelicSwing {
using namespace engine;

float Game::HandAngle(float clockDegrees) {
    float a = std::fmod(clockDegrees, 360.0f);
    if (a < 0) a += 360;
    if (a > kWrapAbove) a -= 360;
    return a * kHandShare + kHandRest;
}

void Game::Update() {
    if (mClock && mHand) mHand->transform().SetLocalEulerZ(HandAngle(mClock->transform().eulerZ()));
    if (mRing) mRing->transform().SetLocalEulerZ((float)std::fmod(mAngle, 360.0));
    mAngle += kRingSpeed * Time::deltaTime();
}

}  // namespace PsychedelicSwing
