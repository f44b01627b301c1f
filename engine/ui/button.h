// A clickable control: click actions, an interactable flag with a disabled look, press feedback.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Graphic;

class Button : public Component, public PointerHandler {
  public:
    struct Colors {
        Color normal{1, 1, 1, 1};
        Color pressed{0.82f, 0.82f, 0.82f, 1};
        Color disabled{0.62f, 0.62f, 0.62f, 0.7f};
    };
    Colors colors;
    float pressedScale = 0.95f;        // the control shrinks a little while held
    Graphic* targetGraphic = nullptr;  // defaults to the Graphic on this object

    bool interactable() const { return mInteractable; }
    void SetInteractable(bool on);

    void AddListener(std::function<void()> action) { mActions.push_back(std::move(action)); }
    void RemoveAllListeners() { mActions.clear(); }
    // Runs the click actions as a tap would (used by the TV confirm key and by tests).
    void Click();
    bool pressed() const { return mPressed; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    // Played on every click (the shell sets the tap sound here).
    static inline std::function<void()> sClickSound;

  private:
    void ApplyLook();
    bool mInteractable = true;
    bool mPressed = false;
    Vec3 mRestScale{1, 1, 1};
    Color mBaseColor{1, 1, 1, 1};
    std::vector<std::function<void()>> mActions;
};

}  // namespace engine
