// The TV privacy page: the privacy text in a scroll view moved a step at a time by two buttons,
// since a remote control cannot drag.
#pragma once

#include "engine/core/component.h"
#include "tv/focus.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace App {

class TVPrivacy : public engine::Component {
  public:
    engine::Text* mContent = nullptr;
    engine::ScrollRect* mScroller = nullptr;
    // Where the scroll view heads, 1 = top, 0 = bottom; kept across showings.
    float mScrollY = 1;

    static constexpr float kStep = 0.025f;
    static const FocusData& FocusMap();
    static constexpr const char* kBasePath = "/Canvas/TVPrivacy/";

    void OnEnable() override;
    void Update() override;
    void OnNext();
    void OnPrev();
    void OnClose();

  private:
    void OnRegion();
};

// The page's object "/Canvas/TVPrivacy" with its text, scroll view and buttons; hidden.
engine::GameObject* BuildTVPrivacy(engine::GameObject* canvas);

// Shows the page over the settings screen (TV builds have no browser to open the policy in).
void ShowTVPrivacy();

}  // namespace App
