// One level button of the level selector: its number, its best stars and a finished/unfinished look.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace App {

class LevelItem : public engine::Component {
  public:
    // What the game is told when a level is chosen: the level number.
    using callback = std::function<void(int)>;

    engine::Text* mLevelNum = nullptr;
    engine::Image* mStar0 = nullptr;
    engine::Image* mStar1 = nullptr;
    engine::Image* mStar2 = nullptr;
    std::string mStarYellow = "Shell/selector_star_on";
    std::string mStarGray = "Shell/selector_star_off";
    engine::Image* mIcon = nullptr;
    std::string mIconYellow = "Shell/selector_icon_yellow";
    std::string mIconGray = "Shell/selector_icon_gray";
    engine::Color mColorYellow{1, 0.97f, 0.36f, 1};
    engine::Color mColorGray{0.13f, 0.31f, 0.55f, 1};
    engine::Vec2 mRectYellow{124, 124};
    engine::Vec2 mRectGray{110, 110};
    int mStarCount = -1;
    int mLevelNumber = 0;

    void SetLevelNum(int num);
    void SetStarCount(int count);
    // Only a finished level can be chosen; the next unfinished one is reached in the game itself.
    void onCliclSelect();
};

}  // namespace App
