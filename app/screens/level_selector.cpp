// The level selector: tabs of 100 levels and a button per level with its stars.
#include "app/shared_screens.h"

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "tv/tv_focus_manager.h"

namespace App {
using namespace engine;
using namespace engine::ui;

GameObject* SharedScreens::BuildLevelSelector(GameObject* canvas) { return Fill(canvas, "CommonLevelSelector"); }
void SharedScreens::ShowLevelSelector(GameObject*, const std::string&, int) {}
void SharedScreens::ActiveLevelTab(GameObject*, int) {}

}  // namespace App
