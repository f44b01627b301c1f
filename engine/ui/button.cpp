// Button behaviour.
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

// Keeps a graphic's tint and the object's scale in step with the interactable and pressed flags,
// and runs the click actions. The shown colour is the base colour times the tint for the current
// state, so the base has to be captured before ApplyLook first writes to the graphic. A press
// saves the rest scale; release, disabling or loss of interactability, whichever comes first, puts
// it back.
void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    if (targetGraphic) mBaseColor = targetGraphic->color;
    ApplyLook();
}

void Button::SetInteractable(bool on) {
    if (mInteractable == on) return;
    mInteractable = on;
    if (!on && mPressed) {
        mPressed = false;
        transform().SetLocalScale(mRestScale);
    }
    ApplyLook();
}

void Button::ApplyLook() {
    if (!targetGraphic) return;
    Color tint = !mInteractable ? colors.disabled : mPressed ? colors.pressed : colors.normal;
    targetGraphic->color = mBaseColor * tint;
}

void Button::OnDisable() {
    if (mPressed) {
        mPressed = false;
        transform().SetLocalScale(mRestScale);
        ApplyLook();
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!mInteractable || mPressed) return;
    if (targetGraphic) {
        // Game code may have recoloured the graphic since the last press.
        Color tint = colors.normal;
        // At rest the graphic shows base times normal, so dividing by normal gives the base back.
        // The early return while pressed keeps the pressed tint from being taken into it.
        mBaseColor = {targetGraphic->color.r / tint.r, targetGraphic->color.g / tint.g,
                      targetGraphic->color.b / tint.b, targetGraphic->color.a / tint.a};
    }
    mPressed = true;
    mRestScale = transform().localScale();
    transform().SetLocalScale(mRestScale * pressedScale);
    ApplyLook();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (!mPressed) return;
    mPressed = false;
    transform().SetLocalScale(mRestScale);
    ApplyLook();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (mInteractable) Click();
}

void Button::Click() {
    if (!mInteractable || !isActiveAndEnabled()) return;
    if (sClickSound) sClickSound();
    auto actions = mActions;  // an action may rebuild our listeners
    for (auto& a : actions) a();
}

}  // namespace engine
