// On/off switch: the value, its knob animations and the art they move.
#include "app/switch_btn.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_builder.h"

namespace App {
using namespace engine;
using namespace engine::ui;

void SwitchBtn::ResetBall() {
    if (auto* anim = GetComponent<Animation>()) anim->Play(mOn ? "SwitchBtnOn" : "SwitchBtnOff");
}

void SwitchBtn::SetValue(bool on) {
    mOn = on;
    ResetBall();
}

void SwitchBtn::SwitchValue() {
    mOn = !mOn;
    ResetBall();
    if (mCB) mCB(mOn);
}

SwitchBtn* SwitchBtn::Build(GameObject* parent) {
    GameObject* s = Node(parent, "SwitchBtn", kRight, {0, 0}, {kWidth, kHeight});
    // The "off" track is the switch's own picture (it takes the clicks); the "on" track fades in
    // over it, so the colour changes with the knob instead of jumping.
    AddSliced(s, "Shell/switch_track_off", 1);
    GameObject* on = Fill(s, "TrackOn");
    AddSliced(on, "Shell/switch_track_on", 1, {1, 1, 1, 0});
    const float travel = (kWidth - kHeight) * 0.5f;
    GameObject* knob = Node(s, "Knob", kCenter, {-travel, 0}, {kHeight, kHeight});
    AddImage(knob, "Shell/switch_knob");

    const float t = 0.18f;
    auto* anim = s->AddComponent<Animation>();
    anim->AddClip(AnimationClip::Make("SwitchBtnOn", t)
                      .Position("Knob", {{0, {-travel, 0}}, {t, {travel, 0}}}, Ease::InOut)
                      .Color("TrackOn", {{0, {1, 1, 1, 0}}, {t, {1, 1, 1, 1}}}, Ease::InOut));
    anim->AddClip(AnimationClip::Make("SwitchBtnOff", t)
                      .Position("Knob", {{0, {travel, 0}}, {t, {-travel, 0}}}, Ease::InOut)
                      .Color("TrackOn", {{0, {1, 1, 1, 1}}, {t, {1, 1, 1, 0}}}, Ease::InOut));

    auto* sw = s->AddComponent<SwitchBtn>();
    AddButton(s, [sw] { sw->SwitchValue(); });
    return sw;
}

}  // namespace App
