// Front end over SDL2.
#include "engine/platform/app_runner.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/system.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/event_system.h"
#include "engine/ui/immediate_gui.h"

namespace engine {

AppRunner::AppRunner(RunConfig config) : mConfig(std::move(config)), mScene(std::make_unique<Scene>()) {
    mScene->MakeCurrent();
}

AppRunner::~AppRunner() {
    mScene.reset();  // components release their textures while the renderer still exists
    Resources::ClearCache();
    for (auto* p : mPads) SDL_GameControllerClose(p);
    RenderDevice::SetRenderer(nullptr);
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mSurface) SDL_FreeSurface(mSurface);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool AppRunner::Init() {
    if (mConfig.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Uint32 flags = SDL_INIT_VIDEO | (mConfig.headless ? 0 : SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(flags) != 0) {
        Log::Error(Str("SDL could not start video: ", SDL_GetError()));
        return false;
    }
    mVideoStarted = true;
    if (!TTF_WasInit()) TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    int w = mConfig.width > 0 ? mConfig.width : (int)mConfig.designSize.x;
    int h = mConfig.height > 0 ? mConfig.height : (int)mConfig.designSize.y;
    if (mConfig.headless) {
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        mRenderer = mSurface ? SDL_CreateSoftwareRenderer(mSurface) : nullptr;
    } else {
        // A window that fits the desktop: 90% of its height at the design aspect.
        if (mConfig.width <= 0) {
            SDL_DisplayMode dm;
            if (SDL_GetDesktopDisplayMode(0, &dm) == 0) {
                float k = std::min(0.9f * dm.h / mConfig.designSize.y, 0.9f * dm.w / mConfig.designSize.x);
                w = (int)(mConfig.designSize.x * k);
                h = (int)(mConfig.designSize.y * k);
            }
        }
        mWindow = SDL_CreateWindow(mConfig.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                       (mConfig.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (mWindow) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (mWindow && !mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!mRenderer) {
        Log::Error(Str("No renderer could be created: ", SDL_GetError()));
        return false;
    }
    RenderDevice::SetRenderer(mRenderer);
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
    mLastCounter = SDL_GetPerformanceCounter();
    return true;
}

void AppRunner::UpdateViewport() {
    int ow = 0, oh = 0;
    if (mSurface) {
        ow = mSurface->w, oh = mSurface->h;
    } else {
        SDL_GetRendererOutputSize(mRenderer, &ow, &oh);
    }
    // The largest rectangle of the build's aspect that fits; black bars elsewhere.
    float aspect = mConfig.designSize.x / mConfig.designSize.y;
    int vw = ow, vh = (int)std::lround(ow / aspect);
    if (vh > oh) {
        vh = oh;
        vw = (int)std::lround(oh * aspect);
    }
    Screen::SetSize(std::max(vw, 1), std::max(vh, 1));
    RenderDevice::SetViewportOrigin((ow - vw) / 2, (oh - vh) / 2);
}

void AppRunner::Resize(int w, int h) {
    if (mSurface) {
        SDL_DestroyRenderer(mRenderer);
        SDL_FreeSurface(mSurface);
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        mRenderer = SDL_CreateSoftwareRenderer(mSurface);
        RenderDevice::SetRenderer(mRenderer);
        Resources::ClearCache();  // textures belonged to the old renderer
    } else if (mWindow) {
        SDL_SetWindowSize(mWindow, w, h);
    }
    UpdateViewport();
}

Vec2 AppRunner::ToScreen(Vec2 p) const { return {p.x, Screen::height() - p.y}; }

void AppRunner::ApplyEvent(const ScriptEvent& e) {
    switch (e.kind) {
        case ScriptEvent::Kind::Down: Input::PointerDown(e.finger, ToScreen(e.point)); break;
        case ScriptEvent::Kind::Move: Input::PointerMove(e.finger, ToScreen(e.point)); break;
        case ScriptEvent::Kind::Up: Input::PointerUp(e.finger, ToScreen(e.point)); break;
        case ScriptEvent::Kind::Key: Input::KeyDown((Key)e.key); break;
        case ScriptEvent::Kind::Pad: Input::PadButton0Down(e.key); break;
    }
}

void AppRunner::ApplyScript() {
    while (mScriptPos < mScript.size() && mScript[mScriptPos].frame <= mFrame) ApplyEvent(mScript[mScriptPos++]);
    for (auto& e : mPending) ApplyEvent(e);
    mPending.clear();
}

void AppRunner::PollSdl() {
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
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: System::Quit(); break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateViewport();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT) Input::PointerDown(0, toView((float)ev.button.x, (float)ev.button.y));
                break;
            case SDL_MOUSEMOTION: Input::PointerMove(0, toView((float)ev.motion.x, (float)ev.motion.y)); break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT) Input::PointerUp(0, toView((float)ev.button.x, (float)ev.button.y));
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
                if (ev.key.repeat) break;
                switch (ev.key.keysym.sym) {
                    case SDLK_UP: Input::KeyDown(Key::Up); break;
                    case SDLK_DOWN: Input::KeyDown(Key::Down); break;
                    case SDLK_LEFT: Input::KeyDown(Key::Left); break;
                    case SDLK_RIGHT: Input::KeyDown(Key::Right); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: Input::KeyDown(Key::Return); break;
                    case SDLK_ESCAPE: Input::KeyDown(Key::Escape); break;
                    case SDLK_F11:
                        if (mWindow) {
                            bool full = SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                            SDL_SetWindowFullscreen(mWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                        }
                        break;
                    default: break;
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which)) mPads.push_back(pad);
                break;
            case SDL_CONTROLLERBUTTONDOWN: {
                // Controllers count from 1, as remote controls present themselves.
                int index = 1;
                for (size_t i = 0; i < mPads.size(); ++i)
                    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(mPads[i])) == ev.cbutton.which) index = (int)i + 1;
                switch (ev.cbutton.button) {
                    case SDL_CONTROLLER_BUTTON_A: Input::PadButton0Down(index); break;
                    case SDL_CONTROLLER_BUTTON_DPAD_UP: Input::KeyDown(Key::Up); break;
                    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: Input::KeyDown(Key::Down); break;
                    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: Input::KeyDown(Key::Left); break;
                    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: Input::KeyDown(Key::Right); break;
                    default: break;
                }
                break;
            }
            default: break;
        }
    }
}

void AppRunner::Frame() {
    mScene->MakeCurrent();
    Input::BeginFrame();
    if (!mConfig.headless) PollSdl();
    ApplyScript();
    EventSystem::Process(*mScene);

    float dt = 1.0f / 60.0f;
    if (!mConfig.headless) {
        uint64_t now = SDL_GetPerformanceCounter();
        dt = std::clamp((float)(now - mLastCounter) / SDL_GetPerformanceFrequency(), 0.0f, 0.1f);
        mLastCounter = now;
    }
    mScene->Tick(dt);
    ++mFrame;

    // A headless run may draw only every n-th frame (long soak runs); screenshot frames always.
    bool draw = mWindow || mRenderEvery <= 1 || mFrame % mRenderEvery == 0 || mConfig.screenshots.count(mFrame);
    if (draw) RenderSystem::RenderFrame(*mScene);
    ImmediateGui::Flush();
    if (auto it = mConfig.screenshots.find(mFrame); it != mConfig.screenshots.end())
        for (auto& path : it->second) SaveScreenshot(path);
    if (mWindow) {
        SDL_RenderPresent(mRenderer);
        // Without vsync, hold the target frame rate instead of spinning a core.
        int fps = Time::targetFrameRate();
        if (fps > 0) {
            double spent = (double)(SDL_GetPerformanceCounter() - mLastCounter) / SDL_GetPerformanceFrequency();
            double wait = 1.0 / fps - spent;
            if (wait > 0.002) SDL_Delay((Uint32)(wait * 1000));
        }
    }
}

int AppRunner::Run() {
    while (!System::quitRequested() && (mConfig.frames < 0 || mFrame < mConfig.frames)) Frame();
    return 0;
}

bool AppRunner::SaveScreenshot(const std::string& path) {
    SDL_Surface* shot = mSurface;
    SurfacePtr owned;
    if (!shot) {
        int w, h;
        SDL_GetRendererOutputSize(mRenderer, &w, &h);
        owned.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        if (!owned || SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, owned->pixels, owned->pitch) != 0)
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
