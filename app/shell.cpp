// Start-up of the shell: configuration, art, sounds, game modules, then the scene.
#include "app/shell.h"

#include <SDL.h>
#include <SDL_image.h>

#include "app/audio_manager.h"
#include "app/games_data.h"
#include "app/shell_scene.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/embedded.h"
#include "engine/ui/button.h"

void RegisterShellArt();
void RegisterIconArt();

namespace App {

namespace {
bool sShowFps = false;
}  // namespace

void ApplyBuildOverrides(const CommandLine& cl) {
    Zorvi::GamesData::ApplyOverrides({cl.entryType, cl.entryName, cl.device});
    sShowFps = cl.showFps;
}

bool ShowFps() {
    return sShowFps;
}

engine::RunConfig RunConfigFor(const CommandLine& cl) {
    engine::RunConfig cfg;
    cfg.headless = cl.headless;
    cfg.frames = cl.frames;
    cfg.screenshots = cl.screenshots;
    cfg.inputScript = cl.inputScript;
    cfg.fullscreen = cl.fullscreen;
    cfg.width = cl.width;
    cfg.height = cl.height;
    cfg.designSize = DesignSize();
    return cfg;
}

namespace {
// The desktop window shows the app's icon (the title bar, the task switcher), rasterised from
// the same art as the installed icon.
void SetWindowIcon(SDL_Window* window) {
    if (!window) return;
    const engine::EmbeddedFile* art = engine::EmbeddedFiles::Find("Shell/app_icon");
    SDL_RWops* in = art ? SDL_RWFromConstMem(art->data, (int)art->size) : nullptr;
    SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, 128, 128) : nullptr;
    if (in) SDL_RWclose(in);
    if (!icon) {
        engine::Log::Error("The window icon Shell/app_icon could not be drawn");
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
}  // namespace

bool BuildShell(engine::AppRunner& runner) {
    RegisterShellArt();
    RegisterIconArt();
    SetWindowIcon(runner.window());
    engine::AudioDevice::instance().Open();  // also registers the clip loader
    engine::Button::sClickSound = [] {
        if (AudioManager::instance) AudioManager::instance->PlayBtnSound();
    };
    engine::Scene& scene = runner.scene();
    scene.Load([&] { BuildShellScene(scene); });
    return true;
}

void ShutdownShell() {
    engine::AudioDevice::instance().Close();
}

}  // namespace App
