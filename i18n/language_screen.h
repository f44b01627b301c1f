// The language screen: one button per region that has its own texts, and a close control.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace Zorvi {

class Language : public engine::Component {
  public:
    // Makes `region` current (every label and picture follows before this returns), then closes.
    void OnSelectRegion(const std::string& region);
    void OnClose();

    void OnEnable() override;
    void OnDisable() override;

    // Run once when the screen next hides (however it is hidden): the opener's way to take its
    // remote-control map back.
    std::function<void()> mOnHide;

    // The regions offered, in button order: the ones with texts of their own, UK included.
    static const std::vector<std::string>& RegionCodes();
    // Builds the screen (hidden) under `parent`, which it fills: dimmed backdrop, a panel of
    // flag buttons named by region code under "Panel", and "Panel/Close".
    static Language* Build(engine::GameObject* parent, bool landscape);

  private:
    // Marks the current region's button.
    void ShowCurrent();
};

}  // namespace Zorvi
