// Time defaults.
#include "engine/core/time.h"

namespace engine {

// Puts every shared timing value back to its declared default, including 50 fixed steps a second.
void Time::Reset() {
    sDelta = sUnscaledDelta = sTime = sRealTime = 0;
    sFixedDelta = 1.0f / 50.0f;
    sTimeScale = 1;
    sFrameCount = 0;
    sTargetFrameRate = 60;
    sInFixedStep = false;
}

}  // namespace engine
