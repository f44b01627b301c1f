// Level selector: building the tabs for a game, and filling the grid for the active tab.
#include "app/common_level_selector.h"

#include <algorithm>

#include "app/level_item.h"
#include "app/level_selector.h"
#include "app/save_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace App {
using engine::GameObject;

void CommonLevelSelector::SetGameKey(const std::string& key) {
    if (key == mKey) return;  // same game: the tabs and the active tab of the last opening stay
    mKey = key;
    mTabAct = 1;
    if (!mTabContainer) return;
    // Removed at once (not at the end of the frame), so ShowTabs right after builds new ones.
    GameObject* row = mTabContainer->gameObject();
    for (int i = row->childCount() - 1; i >= 0; --i) {
        GameObject* tab = row->GetChild(i);
        // Out of the row now; the object itself goes at the end of the frame like any other.
        tab->SetActive(false);
        tab->SetParent(nullptr, false);
        engine::Destroy(tab);
    }
}

void CommonLevelSelector::ShowTabs(int count) {
    if (mTabContainer && mTabContainer->gameObject()->childCount() == 0 && mLevelSelectorPrefab) {
        GameObject* row = mTabContainer->gameObject();
        float total = 0;
        int tabs = 0;
        for (int s = 1; s <= count; s += mTabCapacity) {
            int e = std::min(s + mTabCapacity - 1, count);
            GameObject* tab = mLevelSelectorPrefab(row);
            auto* sel = tab ? tab->GetComponent<LevelSelector>() : nullptr;
            if (!sel) continue;
            tab->SetName("Tab" + std::to_string(s));  // so a focus map or a test can name it
            total += sel->SetRange(s, e);
            ++tabs;
        }
        if (tabs > 0) mTabContainer->sizeDelta = {total + kTabSpacing * (tabs - 1), 80};
    }
    ActiveNewTab(mTabAct);
}

void CommonLevelSelector::ActiveNewTab(int start) {
    mTabAct = start;
    int end = 0;
    bool found = false;
    if (mTabContainer) {
        GameObject* row = mTabContainer->gameObject();
        for (int i = row->childCount() - 1; i >= 0; --i)
            if (auto* sel = row->GetChild(i)->GetComponent<LevelSelector>();
                sel && sel->SetTabActive(start)) {
                end = sel->GetEnd();
                found = true;
            }
    }
    if (!mLevelContainer) return;
    GameObject* grid = mLevelContainer->gameObject();
    if (!found) {
        for (int i = 0; i < grid->childCount(); ++i) grid->GetChild(i)->SetActive(false);
        return;
    }
    for (int L = start; L <= end; ++L) {
        int i = L - start;
        if (i >= grid->childCount() && mLevelItemPrefab) mLevelItemPrefab(grid);
        if (i >= grid->childCount()) break;
        GameObject* item = grid->GetChild(i);
        item->SetActive(true);
        item->SetName("L" + std::to_string(L));
        if (auto* li = item->GetComponent<LevelItem>()) {
            li->SetLevelNum(L);
            li->SetStarCount(SaveManager::instance ? SaveManager::instance->GetGameStarCount(mKey, L) : 0);
        }
    }
    // Leftovers of a longer tab.
    for (int i = end - start + 1; i < std::min(mTabCapacity, grid->childCount()); ++i)
        grid->GetChild(i)->SetActive(false);
    int rows = (end - start + 1 + 4) / 5;
    mLevelContainer->SetHeight(rows * kRowPitch - kRowSpacing);
}

}  // namespace App
