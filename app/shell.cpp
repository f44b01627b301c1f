// Start-up of the shell: configuration, art, sounds, game modules, then the scene.
#include "app/shell.h"

#include "app/games_data.h"
#include "app/shell_scene.h"
#include "engine/audio/audio_device.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "app/audio_manager.h"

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

bool ShowFps() { return sShowFps; }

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

bool BuildShell(engine::AppRunner& runner) {
    RegisterShellArt();
    RegisterIconArt();
    engine::AudioDevice::instance().Open();  // also registers the clip loader
    engine::Button::sClickSound = [] {
        if (AudioManager::instance) AudioManager::instance->PlayBtnSound();
    };
    engine::Scene& scene = runner.scene();
    scene.Load([&] { BuildShellScene(scene); });
    return true;
}

void ShutdownShell() { engine::AudioDevice::instance().Close(); }

}  // namespace App
