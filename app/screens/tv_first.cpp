// The TV first-run consent screen.
#include "app/shared_screens.h"

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "tv/tv_focus_manager.h"

namespace App {
using namespace engine;
using namespace engine::ui;

// Makes the screen's root with Fill and returns it; its name must stay TVFirst because lookups use
// the path /Canvas/TVFirst.
GameObject* SharedScreens::BuildTVFirst(GameObject* canvas) { return Fill(canvas, "TVFirst"); }

}  // namespace App
