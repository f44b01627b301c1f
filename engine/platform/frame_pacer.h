// How fast the window front end runs: the target frame rate while anything on screen changes,
// and a slow, silent beat once nothing has for a second, woken early by input or a delayed call.
#pragma once

#include <algorithm>
#include <functional>

namespace engine {

// Time as the front end sees it. Tests substitute a clock whose waits return at once.
struct FrameClock {
    std::function<double()> now;               // seconds, monotonic
    std::function<void(double)> sleep;         // holds the frame rate
    std::function<void(double)> waitForEvent;  // returns early when an event arrives
};

class FramePacer {
  public:
    // Quiet this long before idling: short pauses inside an animation never drop frames.
    static constexpr double kStillSeconds = 1.0;
    // While idle the scene still ticks this often (without drawing), so game code that counts
    // time in its updates notices within a tenth of a second. Under 8 fixed steps of 1/50 s,
    // the most one frame takes, so fixed-step counters lose nothing either.
    static constexpr double kIdleBeat = 0.1;

    void Start(double now) { mLastChange = now; }
    // After each frame's tick: whether it changed anything on screen.
    void FrameDone(double now, bool changed) {
        if (changed) mLastChange = now;
    }
    bool idle(double now) const { return now - mLastChange >= kStillSeconds; }

    // Seconds to wait at `now` after a frame that began at `frameStart`. Busy: the rest of the
    // frame budget. Idle: until the next beat or until the next delayed call is due (`dueIn`
    // seconds from now), whichever comes first.
    double WaitSeconds(double frameStart, double now, double dueIn, int targetFps) const {
        double spent = now - frameStart;
        if (!idle(now)) return targetFps > 0 ? std::max(0.0, 1.0 / targetFps - spent) : 0.0;
        return std::clamp(std::min(kIdleBeat - spent, dueIn), 0.0, kIdleBeat);
    }

  private:
    double mLastChange = 0;
};

}  // namespace engine
