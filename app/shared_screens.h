// The shell's shared screens as the application manager reaches them. Screens that are not built
// yet keep what they are given so that callbacks and focus maps stay balanced.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "tv/focus.h"

namespace engine {
class GameObject;
}

namespace App {

// Each screen lives in app/screens/<screen>.cpp with its builder (the scene-editor part: layout,
// art) and the entry points the application manager calls.
class SharedScreens {
  public:
    using Callback = std::function<void()>;
    // Builders: each returns the screen's root under the canvas, at the path the focus maps use
    // ("/Canvas/Confirm", "/Canvas/Setting", ...).
    static engine::GameObject* BuildDashboard(engine::GameObject* canvas);
    static engine::GameObject* BuildResult(engine::GameObject* canvas);
    static engine::GameObject* BuildLevelSelector(engine::GameObject* canvas);
    static engine::GameObject* BuildSetting(engine::GameObject* canvas);
    static engine::GameObject* BuildConfirm(engine::GameObject* canvas);

    static void RenderDashboard(engine::GameObject* dashboard);
    static void ShowResult(engine::GameObject* screen, const std::array<int, 4>& data, Callback restart,
                           Callback next, const std::string& desc);
    static void SetConfirm(engine::GameObject* dialog, const std::string& title, const std::string& desc,
                           Callback close);
    // Pops the dialog's focus map and runs its close callback once.
    static void TriggerConfirmClose(engine::GameObject* dialog);
    static void ShowLevelSelector(engine::GameObject* selector, const std::string& key, int count);
    static void ActiveLevelTab(engine::GameObject* selector, int start);
    // The selector's remote-control map for its tabs, the active tab's levels and its close control.
    static FocusData LevelSelectorFocus(engine::GameObject* selector);
    static constexpr const char* kLevelSelectorBase = "/Canvas/CommonLevelSelector/Panel/";
};

}  // namespace App
