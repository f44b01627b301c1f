// The TV first-run consent screen: agree (stored, never asked again), quit, or read the privacy text.
#pragma once

#include "engine/core/component.h"
#include "tv/focus.h"

namespace engine {
class GameObject;
}

namespace App {

class TVFirst : public engine::Component {
  public:
    engine::GameObject* mTVPrivacy = nullptr;

    // Stored value of "TVFirst" once the user agreed.
    static constexpr int kAgreed = 2;
    static const FocusData& FocusMap();
    static constexpr const char* kBasePath = "/Canvas/TVFirst/Panel/";

    void OnEnable() override;
    void OnAgree();
    void OnQuit();
    void onPrivacy();
};

// The consent screen "/Canvas/TVFirst" (with the privacy page beside it), hidden.
engine::GameObject* BuildTVFirst(engine::GameObject* canvas);

}  // namespace App
