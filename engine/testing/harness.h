// Boots an app in-process, headless, with a temporary data directory and a fixed seed; tests step
// frames, touch the screen, click controls by scene path, read labels and the preferences file.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/app_runner.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"

namespace engine {

class GameObject;
class Scene;

namespace testing {

struct HarnessOptions {
    Vec2 size = kPortraitDesignSize;  // window pixels (the build's design size by default); the app fills it
    uint64_t seed = 1;
    std::string dataDir;  // empty: a fresh temporary directory, removed afterwards
    bool keepDataDir = false;
    // Draw every n-th frame only: tests step thousands of frames and the software renderer is
    // most of their time. What a test looks at (a screenshot, a click's hit test) is drawn or
    // laid out on demand; ZORVI_TEST_RENDER_EVERY overrides it (1 draws every frame).
    int renderEvery = 4;
};

class Harness {
  public:
    // `boot` builds the app's scene (it runs after the runner and preferences are ready).
    using Boot = std::function<void(AppRunner&)>;
    explicit Harness(Boot boot, HarnessOptions options = {});
    ~Harness();

    Scene& scene();
    AppRunner& runner() { return *mRunner; }
    const std::string& dataDir() const { return mDataDir; }
    std::string prefsPath() const;

    void Step(int frames = 1);
    void StepSeconds(float seconds);

    // Screen points are window pixels from the top-left, as in a screenshot.
    void Tap(Vec2 screenPoint);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void TouchDown(Vec2 p);
    void TouchMove(Vec2 p);
    void TouchUp(Vec2 p);
    void TouchCancel(Vec2 p);  // the system takes the touch away: it ends without a click
    void PressKey(engine::Key k);
    // World point through the main camera, at z = 0.
    Vec2 WorldToScreen(Vec3 world) const;

    GameObject* Find(const std::string& path) const;
    // Taps the centre of the control at the path; false (and a message) when it is missing,
    // hidden or covered by something else.
    bool Click(const std::string& path);
    std::string Label(const std::string& path) const;  // text of the label at or below the path
    nlohmann::json PrefsFile() const;                  // the file as on disk ({} when absent)
    bool Screenshot(const std::string& pngPath);

    // Lines logged since boot.
    const std::vector<std::string>& logLines() const { return mLog; }
    bool Logged(const std::string& fragment) const;
    std::string lastError;

  private:
    std::unique_ptr<AppRunner> mRunner;
    std::string mDataDir;
    bool mOwnsDir = false;
    std::vector<std::string> mLog;
};

}  // namespace testing
}  // namespace engine
