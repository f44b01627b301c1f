// Frame and physics timing of the running scene.
#pragma once

namespace engine {

class Time {
  public:
    static float deltaTime() { return sDelta; }  // scaled frame time, seconds
    static float unscaledDeltaTime() { return sUnscaledDelta; }
    static float time() { return (float)sTime; }
    static double timeAsDouble() { return sTime; }  // scaled time since start
    static float realtimeSinceStartup() { return sRealTime; }
    static float fixedDeltaTime() { return sFixedDelta; }
    static float timeScale() { return sTimeScale; }
    static long frameCount() { return sFrameCount; }
    static int targetFrameRate() { return sTargetFrameRate; }
    static bool inFixedStep() { return sInFixedStep; }

    static void SetTimeScale(float s) { sTimeScale = s < 0 ? 0 : s; }
    static void SetTargetFrameRate(int fps) { sTargetFrameRate = fps; }
    static void SetFixedDeltaTime(float dt) { sFixedDelta = dt; }

    // Restores the start-of-run values (each new scene or test begins from these).
    static void Reset();

  private:
    friend class Scene;
    static inline float sDelta = 0, sUnscaledDelta = 0, sRealTime = 0;
    static inline double sTime = 0;  // double: a long session must not drift the timers
    static inline float sFixedDelta = 1.0f / 50.0f, sTimeScale = 1;
    static inline long sFrameCount = 0;
    static inline int sTargetFrameRate = 60;
    static inline bool sInFixedStep = false;
};

}  // namespace engine
