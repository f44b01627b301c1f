// The result screen of a passed level: stars, star progress toward a bonus, the bonus panel,
// restart and next level.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace App {

class CommonGameResult : public engine::Component {
  public:
    // Where its buttons' focus map points (TV).
    static constexpr const char* kFocusBase = "/Canvas/CommonGameResult/Panel/BtnGroup/";
    using callback = std::function<void()>;

    // Scene references.
    engine::RectTransform* mDai = nullptr;
    engine::RectTransform* mPanel = nullptr;
    engine::Button* mRestart = nullptr;
    engine::Button* mNextLevel = nullptr;
    engine::Text* mDesc = nullptr;
    engine::GameObject* Star0 = nullptr;
    engine::GameObject* Star1 = nullptr;
    engine::GameObject* Star2 = nullptr;
    engine::Text* mBonusProgress = nullptr;
    engine::RectTransform* mStarProgress = nullptr;
    engine::GameObject* mBonusPanel = nullptr;

    callback restart;
    callback nextlevel;

    // Star progress in tenths of a star: drawn, and animated toward.
    int mStar0 = -1;
    int mStar1 = -1;
    int mStarMax = 200;
    // Width of the full bar, canvas units.
    static constexpr float kBarWidth = 250;

    // Labels of the scene that show a text key, refreshed in the current language on showing.
    std::vector<std::pair<engine::Text*, std::string>> mTextKeys;

    CommonGameResult();
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ShowDesc(const std::string& desc);
    void ShowBonus(int bonus);
    void ShowStars(int count);
    void HideStars();
    void ShowBonusLabel(int stars);
    void ShowBonusAnimation(int from, int to);
    void SetCallback(callback cb, callback cb2);

    void OnRestart();
    void OnNextLevel();
    void ClaimBonus1X();

    void ShowStar0();
    void ShowStar1();
    void ShowStar2();
    void InteractableBtns();
    void ShowBonusPanel();

  private:
    void DrawProgress(int tenths);
    void SetButtonsInteractable(bool on);
};

}  // namespace App
