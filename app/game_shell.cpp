// The shell's answers to a game's questions that need no running scene.
#include "app/game_shell.h"

#include "app/games_data.h"
#include "app/native_handler.h"
#include "engine/render/screen.h"

namespace App {

std::string CallHost(const std::string& type, const std::string& param) {
    return NativeHandler::CallNative(type, param);
}

bool IsLandscape() {
    return Zorvi::GamesData::isLandscape();
}
bool IsTV() {
    return Zorvi::GamesData::isTV();
}

engine::Vec2 DesignSize() {
    return IsLandscape() ? engine::kLandscapeDesignSize : engine::kPortraitDesignSize;
}

// The gold pill and the top-right buttons (app/shell_scene.cpp) sit 20-24 pixels from the top and
// are 64-84 tall; the band leaves a little air below them.
float TopBandPixels() {
    return 120;
}

}  // namespace App
