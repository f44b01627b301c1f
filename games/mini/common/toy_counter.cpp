// The counter pill: its canvas, picture, icon and number.
#include "games/mini/common/toy_counter.h"

#include "app/game_shell.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"

namespace MiniCommon {
using namespace engine;
using namespace engine::ui;

namespace {

// Design pixels: level with the shell's gold pill, the icon overlapping the pill's left end.
constexpr float kFromTop = 24, kHeight = 64, kWidth = 240, kIcon = 60, kFont = 38;

}  // namespace

Text* AddToyCounter(GameObject* root, const CounterLook& look) {
    GameObject* canvasObj = root->AddChild("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->sortingOrder = 0;  // below the shell's canvas
    canvas->referenceResolution = App::DesignSize();
    canvasObj->AddComponent<RectTransform>();

    GameObject* pill = Node(canvasObj, "Counter", kTop, {0, -kFromTop}, {kWidth, kHeight});
    AddSliced(pill, look.panel);
    AddImage(Node(pill, "Icon", kLeft, {8, 0}, {kIcon, kIcon}), look.icon);
    GameObject* number = Node(pill, "Number", kLeft, kLeft, {kIcon + 18, 0}, {kWidth - kIcon - 30, kHeight});
    Text* text = AddText(number, "0", (int)kFont, look.ink, TextAlign::MiddleCenter);
    text->bold = true;
    text->wrap = false;
    return text;
}

}  // namespace MiniCommon
