// The dashboard: a scrolling list of every catalog game in two sections, "Challenge" and
// "Mini", each a title and rows of two tiles. Rendered once per run by the application manager.
#pragma once

#include <string>
#include <vector>

#include "app/dashboard_item_group.h"
#include "engine/core/component.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine
namespace Zorvi {
class Game;
}

namespace App {

class DashboardNotice;

class DashboardManager : public engine::Component {
  public:
    // The content that receives titles and rows as children, in order; the scene's layout places
    // them with kSpacing below each.
    engine::RectTransform* mContainer = nullptr;
    DashboardPrefab mTitlePrefab;  // a section title: carries a localized text
    DashboardPrefab mGroupPrefab;  // a row: carries DashboardItemGroup
    float mHeight = 0;             // accumulated content height

    // Below every title and every row.
    static constexpr float kSpacing = 50;

    // The scene's other parts: the scroll view over the container, the "Coming soon" notice.
    engine::ScrollRect* mScroll = nullptr;
    DashboardNotice* mNotice = nullptr;

    // Builds the whole list (the application manager renders it once).
    void DoRender();
    // A tile's game is not in this build: a short notice says so.
    void ShowComingSoon();

    // The rendered tiles (paths relative to FocusBasePath) line by line as the layout shows
    // them: a line is one row, or several rows side by side on a wide screen.
    std::vector<std::vector<std::string>> TileLines() const;
    std::string FocusBasePath() const;
    static constexpr const char* kSettingPath = "/Canvas/RTBtnGroup/Setting";

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void RenderSection(const std::string& titleKey, const std::vector<Zorvi::Game>& games);
    DashboardItemGroup* NewRow();
    // The remote's map of the tiles becomes the bottom one (on TV builds).
    void UseFocusMap();
    void KeepFocusVisible();
    // The title above the line of `row`, when that line is the first of its section.
    engine::GameObject* TitleAbove(engine::GameObject* row) const;

    int mRowCount = 0;
    bool mRendered = false;
    // The tile that had the remote's focus when a game opened, so coming back lands on it.
    std::string mFocusedTile;
};

}  // namespace App
