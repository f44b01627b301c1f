// A short notice that floats over the dashboard for a moment ("Coming soon") and fades away.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace App {

class DashboardNotice : public engine::Component {
  public:
    engine::Text* mText = nullptr;
    engine::CanvasGroup* mGroup = nullptr;  // fades the whole notice
    // The pill fits its text: this much room besides the text (the icon on its left, margins).
    float mChrome = 0;

    static constexpr float kFadeIn = 0.15f;
    static constexpr float kHold = 1.8f;
    static constexpr float kFadeOut = 0.35f;

    // Shows the shell text of `key` (see app/shell_texts.h) from the start of its time again.
    // The time runs only while the notice is on screen, so a notice given while the dashboard
    // is still hidden waits for it.
    void Show(const std::string& key);
    void Update() override;

    bool showing() const;

  private:
    float mAge = 0;
};

}  // namespace App
