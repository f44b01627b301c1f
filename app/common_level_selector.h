// The level selector screen: a row of tabs of up to 100 levels and a grid of level buttons for
// the active tab, built once per game and reused across openings.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace App {

class CommonLevelSelector : public engine::Component {
  public:
    // A template builds one tab or one level button as the last child of `parent`.
    using Prefab = std::function<engine::GameObject*(engine::GameObject* parent)>;

    Prefab mLevelSelectorPrefab;  // carries LevelSelector and a text label
    Prefab mLevelItemPrefab;      // carries LevelItem
    engine::RectTransform* mTabContainer = nullptr;
    engine::RectTransform* mLevelContainer = nullptr;  // laid out five buttons a row
    std::string mKey;
    int mTabCapacity = 100;
    int mTabAct = 1;

    static constexpr float kTabSpacing = 25;
    static constexpr float kRowPitch = 136;  // a button and the spacing below it
    static constexpr float kRowSpacing = 12;

    void SetGameKey(const std::string& key);
    void ShowTabs(int count);
    void ActiveNewTab(int start);
};

}  // namespace App
