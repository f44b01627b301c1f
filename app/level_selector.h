// One tab of the level selector: a range of up to 100 levels, labelled "101~161".
#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace App {

class LevelSelector : public engine::Component {
  public:
    int mStart = 0;
    int mEnd = 0;  // inclusive
    bool mIsAct = false;
    // Shown only on the active tab (the label's colour is what marks it; this underlines it).
    engine::GameObject* mUnderline = nullptr;

    // Sets the range and the label; the tab takes the label's width and 80 in height. Returns the width.
    float SetRange(int start, int end);
    // Active exactly when the tab starts at `start`.
    bool SetTabActive(int start);
    int GetStart() const { return mStart; }
    int GetEnd() const { return mEnd; }
    void onClickSelect();

    static constexpr float kHeight = 80;
};

}  // namespace App
