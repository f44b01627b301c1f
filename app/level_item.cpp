// Level button: number, yellow or gray stars and icon, and choosing a finished level.
#include "app/level_item.h"

#include "app/app_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace App {

void LevelItem::SetLevelNum(int num) {
    mLevelNumber = num;
    if (mLevelNum) mLevelNum->text = std::to_string(num);
}

void LevelItem::SetStarCount(int count) {
    mStarCount = count;
    engine::Image* stars[] = {mStar0, mStar1, mStar2};
    for (int k = 0; k < 3; ++k)
        if (stars[k]) stars[k]->SetSprite(count > k ? mStarYellow : mStarGray);
    bool finished = count >= 1;
    if (mLevelNum) mLevelNum->color = finished ? mColorYellow : mColorGray;
    if (mIcon) {
        mIcon->SetSprite(finished ? mIconYellow : mIconGray);
        if (auto* rt = mIcon->GetComponent<engine::RectTransform>())
            rt->sizeDelta = finished ? mRectYellow : mRectGray;
    }
}

void LevelItem::onCliclSelect() {
    if (mStarCount < 1) return;
    // The manager calls the game's callback, if it holds one, and closes the selector.
    if (AppManager::instance) AppManager::instance->OnSelectLevel(mLevelNumber);
}

}  // namespace App
