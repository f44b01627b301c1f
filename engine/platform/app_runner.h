// The platform front end: a window (or an off-screen surface when headless), the frame loop,
// input from SDL or a script, letterboxing, screenshots.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/input_script.h"

namespace engine {

class Scene;

struct RunConfig {
    bool headless = false;
    int width = 0, height = 0;  // window or surface size; 0: derived from the design size
    Vec2 designSize{750, 1334};  // the build's screen shape; the viewport keeps its aspect
    long frames = -1;           // stop after this many frames (-1: until quit)
    std::map<long, std::vector<std::string>> screenshots;  // frame -> PNG paths
    std::string inputScript;    // scripted touches and keys (see README)
    bool fullscreen = false;
    std::string title = "Zorvi";
};

class AppRunner {
public:
    explicit AppRunner(RunConfig config);
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    // Opens SDL video (the dummy driver when headless), the window or surface, the renderer.
    bool Init();
    Scene& scene() { return *mScene; }

    // One frame: input, UI events, the scene's tick, drawing, due screenshots.
    void Frame();
    // Frames until quit or the frame budget; returns the process exit code.
    int Run();
    long frame() const { return mFrame; }
    // Headless: draw every n-th frame only (1: every frame). The scene still ticks every frame.
    void SetRenderEvery(int n) { mRenderEvery = n; }

    bool SaveScreenshot(const std::string& path);
    // Pixels of the last drawn frame (headless only), RGBA.
    SDL_Surface* surface() const { return mSurface; }
    void Resize(int w, int h);

    // Extra input for the coming frame (tests): points in viewport pixels from the top-left.
    void QueueEvent(const ScriptEvent& e) { mPending.push_back(e); }
    Vec2 ToScreen(Vec2 topLeftPixels) const;  // top-left origin -> the game's bottom-left origin

private:
    void PollSdl();
    void ApplyScript();
    void ApplyEvent(const ScriptEvent& e);
    void UpdateViewport();

    RunConfig mConfig;
    std::unique_ptr<Scene> mScene;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Surface* mSurface = nullptr;
    std::vector<SDL_GameController*> mPads;
    std::vector<ScriptEvent> mScript;
    size_t mScriptPos = 0;
    std::vector<ScriptEvent> mPending;
    long mFrame = 0;
    int mRenderEvery = 1;
    uint64_t mLastCounter = 0;
    bool mVideoStarted = false;
};

}  // namespace engine
