// The result screen of a passed level: stars, star progress, bonus, restart and next level.
#include "app/shared_screens.h"

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "tv/tv_focus_manager.h"

namespace App {
using namespace engine;
using namespace engine::ui;

SharedScreens::ResultState& SharedScreens::result() {
    static ResultState state;
    return state;
}

GameObject* SharedScreens::BuildResult(GameObject* canvas) {
    GameObject* screen = Fill(canvas, "CommonGameResult");
    Fill(screen, "Panel")->AddChild("BtnGroup");
    return screen;
}

void SharedScreens::ShowResult(GameObject*, const std::array<int, 4>& data, Callback restart, Callback next,
                               const std::string& desc) {
    result() = {data, std::move(restart), std::move(next), desc};
}

}  // namespace App
