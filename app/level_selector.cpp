// Level selector tab: its range label, its highlight, and switching to it.
#include "app/level_selector.h"

#include <string>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace App {

// Keeps one tab's level range and shows it as a label, a colour and an underline. The range's
// start identifies the tab, both when it is activated and when a click is passed to the manager,
// so SetRange() has to come first.
float LevelSelector::SetRange(int start, int end) {
    mStart = start;
    mEnd = end;
    auto* label = GetComponent<engine::Text>();
    float w = 0;
    if (label) {
        label->text = std::to_string(start) + "~" + std::to_string(end);
        // Measured after the text is set, so the width fits the new label.
        w = label->preferredWidth();
    }
    if (auto* rt = GetComponent<engine::RectTransform>()) rt->sizeDelta = {w, kHeight};
    return w;
}

bool LevelSelector::SetTabActive(int start) {
    mIsAct = start == mStart;
    if (auto* label = GetComponent<engine::Text>())
        label->color = mIsAct ? engine::Color{1, 235 / 255.0f, 4 / 255.0f, 1} : engine::Color{1, 1, 1, 1};
    if (mUnderline) mUnderline->SetActive(mIsAct);
    return mIsAct;
}

void LevelSelector::onClickSelect() {
    if (mIsAct) return;
    if (AppManager::instance) AppManager::instance->ActiveLevelTab(mStart);
}

}  // namespace App
