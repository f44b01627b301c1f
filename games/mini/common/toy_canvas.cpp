// The toy's own canvas.
#include "games/mini/common/toy_canvas.h"

#include "app/game_shell.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace MiniCommon {
using namespace engine;

// Hangs a canvas object under the toy's root, with App::DesignSize() as its reference resolution
// and sorting order 0, and returns the object rather than the Canvas component.
GameObject* AddToyCanvas(GameObject* root) {
    GameObject* obj = root->AddChild("Canvas");
    auto* canvas = obj->AddComponent<Canvas>();
    canvas->sortingOrder = 0;
    canvas->referenceResolution = App::DesignSize();
    obj->AddComponent<RectTransform>();
    return obj;
}

}  // namespace MiniCommon
