// The dashboard of all catalog games.
#include "app/shared_screens.h"

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "tv/tv_focus_manager.h"

namespace App {
using namespace engine;
using namespace engine::ui;

GameObject* SharedScreens::BuildDashboard(GameObject* canvas) { return Fill(canvas, "Dashboard"); }
void SharedScreens::RenderDashboard(GameObject*) {}

}  // namespace App
