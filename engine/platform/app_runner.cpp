// Front end over SDL2: the window, its events, the frame loop and its pacing.
#include "engine/platform/app_runner.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/motion_probe.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font_library.h"
#include "engine/ui/immediate_gui.h"

namespace engine {

namespace {
FrameClock SdlClock() {
    return {[] { return (double)SDL_GetPerformanceCounter() / (double)SDL_GetPerformanceFrequency(); },
            [](double s) { SDL_Delay((Uint32)(s * 1000)); },
            [](double s) { SDL_WaitEventTimeout(nullptr, (int)std::ceil(s * 1000)); }};
}

// The default window: 90% of the first display's usable height (or width) at the design aspect.
WindowRect DefaultWindow(Vec2 design) {
    WindowRect r{0, 0, (int)design.x, (int)design.y};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        float k = std::min(0.9f * usable.h / design.y, 0.9f * usable.w / design.x);
        r.w = std::max(kMinWindowSide, (int)(design.x * k));
        r.h = std::max(kMinWindowSide, (int)(design.y * k));
    }
    return r;
}

std::vector<WindowRect> Displays() {
    std::vector<WindowRect> out;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect b;
        if (SDL_GetDisplayBounds(i, &b) == 0) out.push_back({b.x, b.y, b.w, b.h});
    }
    return out;
}

std::string Folder(const std::string& file) {
    return std::filesystem::path(file).parent_path().string();
}
}  // namespace

AppRunner::AppRunner(RunConfig config)
    : mConfig(std::move(config)), mScene(std::make_unique<Scene>()), mClock(SdlClock()) {
    mScene->MakeCurrent();
}

AppRunner::~AppRunner() {
    SaveWindowState();
    mScene.reset();  // components release their textures while the renderer still exists
    Resources::ClearCache();
    mPads.CloseAll();
    RenderDevice::SetRenderer(nullptr);
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mSurface) SDL_FreeSurface(mSurface);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | (mConfig.headless ? 0 : SDL_INIT_GAMECONTROLLER));
}

bool AppRunner::Init() {
    if (mConfig.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!mConfig.headless) {
        // The desktop matches the window to its launcher entry and icon by this id. A value the
        // user put in the environment wins (SDL reads these when the window is made).
        std::string id = mConfig.appId.empty() ? System::AppId() : mConfig.appId;
        setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
        SDL_SetHint(SDL_HINT_APP_NAME, mConfig.title.c_str());
        // A still menu must not keep the screen awake: the screensaver is the desktop's call.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // On a phone the back key comes to the app (as Escape) instead of closing it.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    }
    Uint32 flags = SDL_INIT_VIDEO | (mConfig.headless ? 0 : SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(flags) != 0) {
        Log::Error(Str("SDL could not start video: ", SDL_GetError()));
        return false;
    }
    mVideoStarted = true;
    if (!TTF_WasInit()) TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    if (mConfig.headless) {
        int w = mConfig.width > 0 ? mConfig.width : (int)mConfig.designSize.x;
        int h = mConfig.height > 0 ? mConfig.height : (int)mConfig.designSize.y;
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderDevice::kPixelFormat);
        mRenderer = mSurface ? SDL_CreateSoftwareRenderer(mSurface) : nullptr;
    } else if (OpenWindow()) {
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
        Gamepads::LoadMappings(mConfig.dataDir.empty() ? Folder(Prefs::FilePath()) : mConfig.dataDir);
        mPads.OpenAttached();
    }
    if (!mRenderer) {
        Log::Error(Str("No renderer could be created: ", SDL_GetError()));
        return false;
    }
    RenderDevice::SetRenderer(mRenderer);
    if (mSurface) RenderDevice::SetSoftwareSurface(mSurface);
    RegisterSpriteLoader();
    UpdateViewport();

    if (!mConfig.inputScript.empty()) {
        std::ifstream in(mConfig.inputScript);
        if (!in) {
            Log::Error(Str("Input script not found: ", mConfig.inputScript));
            return false;
        }
        std::stringstream buf;
        buf << in.rdbuf();
        std::string err;
        if (!ParseInputScript(buf.str(), mScript, err)) {
            Log::Error(Str("Input script ", mConfig.inputScript, ", ", err));
            return false;
        }
    }
    Time::SetTargetFrameRate(60);
    SetClock(mClock);
    return true;
}

bool AppRunner::OpenWindow() {
    WindowState want = LoadWindowState();
    if (mConfig.width > 0) {  // --size decides this run's window
        want.rect.w = mConfig.width, want.rect.h = mConfig.height;
        want.hasSize = true, want.hasPosition = false;
    }
    bool full = mConfig.fullscreen || want.fullscreen;
    mWindowed = PlaceWindow(want, Displays(), DefaultWindow(mConfig.designSize));
    mWindow = SDL_CreateWindow(
        mConfig.title.c_str(), mWindowed.x, mWindowed.y, mWindowed.w, mWindowed.h,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!mWindow) Log::Error(Str("The window could not be opened: ", SDL_GetError()));
    return mWindow != nullptr;
}

void AppRunner::SetClock(FrameClock clock) {
    mClock = std::move(clock);
    mLastTick = mClock.now();
    mPacer.Start(mLastTick);
    mIdle = false;
}

bool AppRunner::fullscreen() const {
    return mWindow && (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN);
}

void AppRunner::SetFullscreen(bool on) {
    if (!mWindow || on == fullscreen()) return;
    if (on) NoteWindowGeometry();  // what leaving fullscreen, now or in a later run, returns to
    if (SDL_SetWindowFullscreen(mWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(Str("Fullscreen could not be ", on ? "entered" : "left", ": ", SDL_GetError()));
        return;
    }
    UpdateViewport();
}

void AppRunner::NoteWindowGeometry() {
    if (!mWindow) return;
    Uint32 f = SDL_GetWindowFlags(mWindow);
    if (f & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(mWindow, &mWindowed.x, &mWindowed.y);
    SDL_GetWindowSize(mWindow, &mWindowed.w, &mWindowed.h);
    // The position is the client area's, but a window manager places a new window's frame at
    // the position asked: remember the frame's corner, or the window creeps down by its title
    // bar every run.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(mWindow, &top, &left, nullptr, nullptr) == 0)
        mWindowed.x -= left, mWindowed.y -= top;
}

void AppRunner::SaveWindowState() {
    if (!mWindow) return;
    NoteWindowGeometry();
    StoreWindowState({mWindowed, true, true, fullscreen()});
    if (!Prefs::FilePath().empty()) Prefs::Save();
}

void AppRunner::UpdateViewport() {
    int ow = 0, oh = 0;
    if (mSurface) {
        ow = mSurface->w, oh = mSurface->h;
    } else {
        SDL_GetRendererOutputSize(mRenderer, &ow, &oh);
    }
    // The whole window: canvases and cameras adapt to its shape, so no screen loses its edges
    // to black bars.
    Screen::SetSize(std::max(ow, 1), std::max(oh, 1));
    RenderDevice::SetViewportOrigin(0, 0);
}

void AppRunner::Resize(int w, int h) {
    if (mSurface) {
        SDL_DestroyRenderer(mRenderer);
        SDL_FreeSurface(mSurface);
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderDevice::kPixelFormat);
        mRenderer = SDL_CreateSoftwareRenderer(mSurface);
        RenderDevice::SetRenderer(mRenderer);
        RenderDevice::SetSoftwareSurface(mSurface);
        Resources::ClearCache();  // textures belonged to the old renderer
    } else if (mWindow) {
        SDL_SetWindowSize(mWindow, w, h);
    }
    UpdateViewport();
}

Vec2 AppRunner::ToScreen(Vec2 p) const {
    return {p.x, Screen::height() - p.y};
}

void AppRunner::ApplyEvent(const ScriptEvent& e) {
    switch (e.kind) {
        case ScriptEvent::Kind::Down:
            Input::PointerDown(e.finger, ToScreen(e.point));
            break;
        case ScriptEvent::Kind::Move:
            Input::PointerMove(e.finger, ToScreen(e.point));
            break;
        case ScriptEvent::Kind::Up:
            Input::PointerUp(e.finger, ToScreen(e.point));
            break;
        case ScriptEvent::Kind::Cancel:
            Input::PointerUp(e.finger, ToScreen(e.point), true);
            break;
        case ScriptEvent::Kind::Key:
            Input::KeyDown((Key)e.key);
            break;
        case ScriptEvent::Kind::Pad:
            Input::PadButton0Down(e.key);
            break;
    }
}

bool AppRunner::ApplyScript() {
    bool any = !mPending.empty();
    while (mScriptPos < mScript.size() && mScript[mScriptPos].frame <= mFrame) {
        ApplyEvent(mScript[mScriptPos++]);
        any = true;
    }
    for (auto& e : mPending) ApplyEvent(e);
    mPending.clear();
    return any;
}

void AppRunner::OnKeyDown(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    // Alt+Enter belongs to the window, as in other desktop games: the game never sees a Return.
    if (key.keysym.sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT))) {
        SetFullscreen(!fullscreen());
        return;
    }
    switch (key.keysym.sym) {
        case SDLK_UP:
            Input::KeyDown(Key::Up);
            break;
        case SDLK_DOWN:
            Input::KeyDown(Key::Down);
            break;
        case SDLK_LEFT:
            Input::KeyDown(Key::Left);
            break;
        case SDLK_RIGHT:
            Input::KeyDown(Key::Right);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SELECT:
            Input::KeyDown(Key::Return);
            break;  // SELECT: a TV remote's centre key
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            Input::KeyDown(Key::Escape);
            break;  // a phone's back key
        default:
            break;
    }
}

bool AppRunner::PollSdl() {
    SDL_Event ev;
    auto toView = [&](float x, float y) {
        // Window pixels -> viewport pixels, bottom-left origin. Window and renderer sizes differ on
        // high-DPI screens.
        int ww = 1, wh = 1, ow = 1, oh = 1;
        if (mWindow) SDL_GetWindowSize(mWindow, &ww, &wh);
        if (mRenderer) SDL_GetRendererOutputSize(mRenderer, &ow, &oh);
        float sx = mWindow ? (float)ow / ww : 1, sy = mWindow ? (float)oh / wh : 1;
        float vx = x * sx - RenderDevice::viewportX(), vy = y * sy - RenderDevice::viewportY();
        return Vec2{vx, Screen::height() - vy};
    };
    bool any = false;
    while (SDL_PollEvent(&ev)) {
        any = true;
        switch (ev.type) {
            case SDL_QUIT:
                System::Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                // A phone may end a backgrounded app without another word: store what there is.
                if (!Prefs::FilePath().empty()) Prefs::Save();
                Input::CancelAll();  // no finger comes back up on a screen that is gone
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::CancelAll();
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateViewport();
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    ev.window.event == SDL_WINDOWEVENT_MOVED)
                    NoteWindowGeometry();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    Input::PointerDown(0, toView((float)ev.button.x, (float)ev.button.y));
                break;
            case SDL_MOUSEMOTION:
                Input::PointerMove(0, toView((float)ev.motion.x, (float)ev.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    Input::PointerUp(0, toView((float)ev.button.x, (float)ev.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                if (mWindow) SDL_GetWindowSize(mWindow, &ww, &wh);
                Vec2 p = toView(ev.tfinger.x * ww, ev.tfinger.y * wh);
                int id = 1 + (int)(ev.tfinger.fingerId % 9);  // touch 0 is the mouse
                if (ev.type == SDL_FINGERDOWN) Input::PointerDown(id, p);
                if (ev.type == SDL_FINGERMOTION) Input::PointerMove(id, p);
                if (ev.type == SDL_FINGERUP) Input::PointerUp(id, p);
                break;
            }
            case SDL_KEYDOWN:
                OnKeyDown(ev.key);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                mPads.Added(ev.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                mPads.Removed(ev.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                // Controllers count from 1, as remote controls present themselves.
                switch (ev.cbutton.button) {
                    case SDL_CONTROLLER_BUTTON_A:
                        Input::PadButton0Down(mPads.Number(ev.cbutton.which));
                        break;
                    case SDL_CONTROLLER_BUTTON_B:
                        Input::KeyDown(Key::Escape);
                        break;  // east: Back
                    case SDL_CONTROLLER_BUTTON_DPAD_UP:
                        Input::KeyDown(Key::Up);
                        break;
                    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                        Input::KeyDown(Key::Down);
                        break;
                    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                        Input::KeyDown(Key::Left);
                        break;
                    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                        Input::KeyDown(Key::Right);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return any;
}

void AppRunner::CatchUp(double now) {
    // After an idle wait, the time slept passes in one quiet tick before this frame's input, so
    // the frame that handles a tap starts its animations with an ordinary frame time. A long
    // suspend is cut to a second: game time may lag behind then, but nothing leaps.
    constexpr double kFrame = 1.0 / 60;
    double gap = std::min(now - mLastTick - kFrame, 1.0);
    if (gap <= 0) return;
    Input::BeginFrame();
    mScene->Tick((float)gap);
    mLastTick = now - kFrame;
}

void AppRunner::Frame() {
    mScene->MakeCurrent();
    double frameStart = mWindow ? mClock.now() : 0;
    if (mWindow && mIdle) CatchUp(frameStart);
    Input::BeginFrame();
    bool input = mConfig.headless ? false : PollSdl();
    input |= ApplyScript();
    EventSystem::Process(*mScene);

    float dt = 1.0f / 60.0f;
    if (mWindow) {
        // Frame time from the clock; a stall counts as a tenth of a second, so physics stays sane.
        dt = (float)std::clamp(frameStart - mLastTick, 0.0, 0.1);
        mLastTick = frameStart;
    }
    const uint64_t tickBegin = SDL_GetPerformanceCounter();
    mScene->Tick(dt);
    ++mFrame;
    const double perSecond = (double)SDL_GetPerformanceFrequency();
    mTimes.tick = (SDL_GetPerformanceCounter() - tickBegin) / perSecond;
    mTimes.physics = mScene->lastStepHookSeconds();
    mTimes.render = 0;

    // A headless run may draw only every n-th frame (long soak runs); screenshot frames always.
    bool draw = mWindow || mRenderEvery <= 1 || mFrame % mRenderEvery == 0;
    if (mWindow) {
        SceneMotion motion = ProbeScene(*mScene);
        bool changed = input || motion.moving || motion.digest != mLastDigest || Input::touchCount() > 0;
        mLastDigest = motion.digest;
        mPacer.FrameDone(frameStart, changed);
        draw = changed || !mPacer.idle(frameStart);
    }
    auto shots = mConfig.screenshots.find(mFrame);
    if (draw || shots != mConfig.screenshots.end()) {
        const uint64_t renderBegin = SDL_GetPerformanceCounter();
        RenderSystem::RenderFrame(*mScene);
        ImmediateGui::Flush();
        mTimes.render = (SDL_GetPerformanceCounter() - renderBegin) / perSecond;
    }
    if (shots != mConfig.screenshots.end())
        for (auto& path : shots->second) SaveScreenshot(path);
    // Drawn: nothing holds a font now, so sizes no label has used for a while may close.
    FontLibrary::EndFrame(Time::realtimeSinceStartup());
    if (mWindow) {
        if (draw) {
            SDL_RenderPresent(mRenderer);
            ++mPresented;
        }
        Pace(frameStart);
    }
}

void AppRunner::Pace(double frameStart) {
    double now = mClock.now();
    mIdle = mPacer.idle(now);
    if (!mIdle) {
        // Without vsync, hold the target frame rate instead of spinning a core.
        double wait = mPacer.WaitSeconds(frameStart, now, 0, Time::targetFrameRate());
        if (wait > 0.002) mClock.sleep(wait);
        return;
    }
    // Idle: sleep until the next beat, an event, or the next delayed call, whichever is first.
    double dueIn = std::numeric_limits<double>::infinity();
    if (Time::timeScale() > 0)
        dueIn = (mScene->scheduler().NextDue() - Time::timeAsDouble()) / Time::timeScale();
    double wait = mPacer.WaitSeconds(frameStart, now, dueIn, Time::targetFrameRate());
    if (wait > 0) mClock.waitForEvent(wait);
}

void AppRunner::RenderNow() {
    mScene->MakeCurrent();
    RenderSystem::RenderFrame(*mScene);
    ImmediateGui::Flush();
}

int AppRunner::Run() {
    while (!System::quitRequested() && (mConfig.frames < 0 || mFrame < mConfig.frames)) Frame();
    return 0;
}

bool AppRunner::SaveScreenshot(const std::string& path) {
    SDL_Surface* shot = mSurface;
    SurfacePtr owned;
    if (shot) {
        // The PNG's byte order; the target keeps the one it draws fastest in.
        owned.reset(SDL_ConvertSurfaceFormat(mSurface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!owned) return false;
        shot = owned.get();
    } else {
        int w, h;
        SDL_GetRendererOutputSize(mRenderer, &w, &h);
        owned.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        if (!owned || SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, owned->pixels,
                                           owned->pitch) != 0)
            return false;
        shot = owned.get();
    }
    if (IMG_SavePNG(shot, path.c_str()) != 0) {
        Log::Error(Str("Screenshot ", path, " could not be written: ", IMG_GetError()));
        return false;
    }
    Log::Info(Str("Screenshot written: ", path));
    return true;
}

}  // namespace engine
