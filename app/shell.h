// Builds the shell's scene: managers, the root canvas with launcher, gold and screens, and the
// container games load into.
#pragma once

#include "app/command_line.h"
#include "app/game_shell.h"
#include "engine/platform/app_runner.h"

namespace App {

// Applies the command line's build overrides (entry game, device class); once, before anything
// reads the configuration.
void ApplyBuildOverrides(const CommandLine& cl);
// Whether the frame-rate label was asked for (--fps).
bool ShowFps();
// The runner settings a command line asks for.
engine::RunConfig RunConfigFor(const CommandLine& cl);
// Registers art, audio and game modules and builds the scene. False when the app cannot start
// (the reason is logged).
bool BuildShell(engine::AppRunner& runner);
// Closes what BuildShell opened (audio device), after the scene is gone.
void ShutdownShell();

}  // namespace App
