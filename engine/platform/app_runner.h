// The platform front end: a window (or an off-screen surface when headless), the frame loop,
// input from SDL or a script, the full-window viewport, screenshots, fullscreen, controllers, idle pacing.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/gamepads.h"
#include "engine/platform/input_script.h"
#include "engine/platform/window_state.h"
#include "engine/render/screen.h"

namespace engine {

class Scene;

struct RunConfig {
    bool headless = false;
    int width = 0, height = 0;              // window or surface size; 0: derived from the design size
    Vec2 designSize = kPortraitDesignSize;  // the build's screen shape; the viewport keeps its aspect
    long frames = -1;                       // stop after this many frames (-1: until quit)
    std::map<long, std::vector<std::string>> screenshots;  // frame -> PNG paths
    std::string inputScript;                               // scripted touches and keys (see README)
    bool fullscreen = false;  // start fullscreen (a remembered fullscreen window does too)
    std::string title = "Zorvi";
    // The desktop id: the window class on X11, the app id on Wayland, the .desktop file's name.
    // Empty: the build's (System::AppId()).
    std::string appId;
    // Where gamecontrollerdb.txt is looked for; empty: the preferences file's folder.
    std::string dataDir;
};

// Where the last frame's time went, in seconds: the scene's tick (updates, delayed calls and the
// physics steps within it) and the drawing.
struct FrameTimes {
    double tick = 0;
    double physics = 0;  // part of `tick`
    double render = 0;
};

class AppRunner {
  public:
    explicit AppRunner(RunConfig config);
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    // Opens SDL video (the dummy driver when headless), the window or surface, the renderer.
    // A window opens where it was left (see window_state.h) and is remembered when the runner
    // goes away.
    bool Init();
    Scene& scene() { return *mScene; }

    // One frame: input, UI events, the scene's tick, drawing, due screenshots.
    void Frame();
    // Frames until quit or the frame budget; returns the process exit code.
    int Run();
    long frame() const { return mFrame; }
    const FrameTimes& lastFrameTimes() const { return mTimes; }
    // Headless: draw every n-th frame only (1: every frame). The scene still ticks every frame.
    void SetRenderEvery(int n) { mRenderEvery = n; }
    // Draws the scene as it is now (a screenshot of a frame that was skipped).
    void RenderNow();

    bool SaveScreenshot(const std::string& path);
    // Pixels of the last drawn frame (headless only), RGBA.
    SDL_Surface* surface() const { return mSurface; }
    void Resize(int w, int h);

    // Extra input for the coming frame (tests): points in viewport pixels from the top-left.
    void QueueEvent(const ScriptEvent& e) { mPending.push_back(e); }
    Vec2 ToScreen(Vec2 topLeftPixels) const;  // top-left origin -> the game's bottom-left origin

    // Desktop fullscreen (the game fills the display); F11 and Alt+Enter toggle it.
    bool fullscreen() const;
    void SetFullscreen(bool on);
    SDL_Window* window() const { return mWindow; }
    const Gamepads& gamepads() const { return mPads; }

    // The window build stops drawing a second after the screen last changed and ticks at a slow
    // beat, waking for input and for the next delayed call. Headless runs never idle.
    bool idle() const { return mIdle; }
    long presentedFrames() const { return mPresented; }
    // Replaces the clock the window build paces itself by (tests).
    void SetClock(FrameClock clock);

  private:
    bool OpenWindow();
    bool PollSdl();  // true when any event arrived
    void OnKeyDown(const SDL_KeyboardEvent& key);
    bool ApplyScript();
    void ApplyEvent(const ScriptEvent& e);
    void UpdateViewport();
    void NoteWindowGeometry();
    void SaveWindowState();
    void CatchUp(double now);
    void Pace(double frameStart);

    RunConfig mConfig;
    std::unique_ptr<Scene> mScene;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Surface* mSurface = nullptr;
    Gamepads mPads;
    std::vector<ScriptEvent> mScript;
    size_t mScriptPos = 0;
    std::vector<ScriptEvent> mPending;
    long mFrame = 0;
    FrameTimes mTimes;
    int mRenderEvery = 1;
    uint64_t mLastCounter = 0;
    bool mVideoStarted = false;

    FrameClock mClock;
    FramePacer mPacer;
    double mLastTick = 0;  // clock time of the last scene tick
    bool mIdle = false;
    uint64_t mLastDigest = 0;
    long mPresented = 0;
    WindowRect mWindowed;  // the last windowed geometry, kept while fullscreen
};

}  // namespace engine
