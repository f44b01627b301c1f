// Dashboard list: rendering the sections, the remote's map of the tiles, and keeping the
// focused tile in view.
#include "app/dashboard_manager.h"

#include <algorithm>
#include <cmath>

#include "app/dashboard_focus.h"
#include "app/dashboard_item.h"
#include "app/dashboard_notice.h"
#include "app/games_data.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "i18n/i18n_text.h"
#include "tv/tv_focus_manager.h"

namespace App {
using engine::GameObject;
using engine::RectTransform;

namespace {
float HeightOf(GameObject* o) {
    auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->height() : 0;
}

// Room kept between the focused tile and the edges of the scroll view, canvas units.
constexpr float kFocusMargin = 40;  // the frame reaches 15 past the tile
// How quickly the list glides to the focused tile: the share of the way covered per second.
constexpr float kFocusGlide = 12;
}  // namespace

void DashboardManager::DoRender() {
    if (Zorvi::GamesData::ShowChallenge())
        RenderSection("ChallengeTitle", Zorvi::GamesData::ChallengeGames());
    if (Zorvi::GamesData::ShowMini()) RenderSection("MiniTitle", Zorvi::GamesData::MiniGames());
    // No spacing after the last element; a build that shows no section has no height at all.
    if (mContainer) mContainer->SetHeight(std::max(0.0f, mHeight - kSpacing));
    mRendered = true;
    if (gameObject()->activeInHierarchy()) UseFocusMap();  // rendered while on screen
}

void DashboardManager::RenderSection(const std::string& titleKey, const std::vector<Zorvi::Game>& games) {
    if (!mContainer || !mTitlePrefab) return;
    GameObject* title = mTitlePrefab(mContainer->gameObject());
    if (!title) return;
    title->SetName(titleKey);
    if (auto* label = title->GetComponentInChildren<Zorvi::i18n_Text>(true)) label->SetKey(titleKey);
    mHeight += HeightOf(title) + kSpacing;

    // Even an empty list has its one row.
    DashboardItemGroup* row = NewRow();
    for (const Zorvi::Game& game : games) {
        if (row && row->IsFull()) row = NewRow();
        if (row) row->SetGame(game);
    }
}

DashboardItemGroup* DashboardManager::NewRow() {
    if (!mGroupPrefab) return nullptr;
    GameObject* row = mGroupPrefab(mContainer->gameObject());
    if (!row) return nullptr;
    row->SetName("Row" + std::to_string(++mRowCount));
    mHeight += HeightOf(row) + kSpacing;
    return row->GetComponent<DashboardItemGroup>();
}

void DashboardManager::ShowComingSoon() {
    if (mNotice) mNotice->Show("ComingSoon");
}

namespace {
// Where the layout put a row: rows side by side share their top.
float TopOf(GameObject* o) {
    auto* rt = o->GetComponent<RectTransform>();
    return rt ? rt->anchoredPosition().y + rt->height() * (1 - rt->pivot.y) : 0;
}
}  // namespace

std::vector<std::vector<std::string>> DashboardManager::TileLines() const {
    std::vector<std::vector<std::string>> lines;
    if (!mContainer) return lines;
    // Laid out now: the list may not have been drawn since it was rendered.
    if (auto* layout = mContainer->GetComponent<engine::LayoutGroup>()) layout->Arrange();
    GameObject* list = mContainer->gameObject();
    GameObject* previous = nullptr;
    for (int i = 0; i < list->childCount(); ++i) {
        GameObject* row = list->GetChild(i);
        if (!row->activeSelf() || !row->GetComponent<DashboardItemGroup>()) {
            previous = nullptr;
            continue;
        }
        if (!previous || std::fabs(TopOf(row) - TopOf(previous)) > 0.5f) lines.emplace_back();
        previous = row;
        for (int j = 0; j < row->childCount(); ++j)
            if (GameObject* tile = row->GetChild(j);
                tile->activeSelf() && tile->GetComponent<DashboardItem>())
                lines.back().push_back(row->name() + "/" + tile->name());
    }
    return lines;
}

GameObject* DashboardManager::TitleAbove(GameObject* row) const {
    GameObject* list = mContainer->gameObject();
    int i = row->GetSiblingIndex();
    while (i > 0 && list->GetChild(i - 1)->GetComponent<DashboardItemGroup>() &&
           std::fabs(TopOf(list->GetChild(i - 1)) - TopOf(row)) <= 0.5f)
        --i;  // the rows to the left on the same line
    GameObject* above = i > 0 ? list->GetChild(i - 1) : nullptr;
    return above && !above->GetComponent<DashboardItemGroup>() ? above : nullptr;
}

std::string DashboardManager::FocusBasePath() const {
    return mContainer ? mContainer->gameObject()->Path() + "/" : "";
}

void DashboardManager::OnEnable() {
    // Before the first rendering there is nothing to focus (the scene is still being built).
    if (mRendered) UseFocusMap();
}

void DashboardManager::UseFocusMap() {
    if (!FocusMaps::instance) return;
    FocusMaps::instance->ReplaceFocusData(DashboardFocusMap(TileLines(), kSettingPath, mFocusedTile),
                                          FocusBasePath());
}

void DashboardManager::OnDisable() {
    TVFocusManager* tv = TVFocusManager::instance;
    if (!mRendered || !tv) return;
    if (Focus* f = tv->GetFocus(); f && f->mBasePath == FocusBasePath()) mFocusedTile = f->mCurr;
}

void DashboardManager::LateUpdate() {
    KeepFocusVisible();
}

void DashboardManager::KeepFocusVisible() {
    TVFocusManager* tv = TVFocusManager::instance;
    if (!tv || !mScroll || !mScroll->content || !mContainer) return;
    Focus* f = tv->GetFocus();
    if (!f || f->mBasePath != FocusBasePath()) return;
    RectTransform* tile = f->GetCurrGUI();
    GameObject* row = tile ? tile->gameObject()->parent() : nullptr;
    if (!row || row->parent() != mContainer->gameObject()) return;  // the settings control

    RectTransform* view = mScroll->viewport ? mScroll->viewport : mScroll->GetComponent<RectTransform>();
    if (!view) return;
    engine::Canvas* canvas = view->canvas();
    const float k = canvas ? canvas->scaleFactor() : 1;
    // The first line of a section brings its title into view with it.
    float above = kFocusMargin;
    if (GameObject* title = TitleAbove(row)) above += HeightOf(title) + kSpacing;

    engine::Rect t = tile->ScreenRect(), v = view->ScreenRect();  // pixels, y down from the top
    float top = t.y - above * k, bottom = t.y + t.h + kFocusMargin * k;
    float need = 0;  // canvas units the content must move up (+) or down (-)
    if (top < v.y)
        need = (top - v.y) / k;
    else if (bottom > v.y + v.h)
        need = (bottom - v.y - v.h) / k;
    if (need == 0) return;
    float step =
        std::fabs(need) < 1 ? need : need * std::min(1.0f, kFocusGlide * engine::Time::unscaledDeltaTime());
    RectTransform* content = mScroll->content;
    float travel = std::max(0.0f, content->height() - view->height());
    engine::Vec2 p = content->anchoredPosition();
    content->SetAnchoredPosition({p.x, std::clamp(p.y + step, 0.0f, travel)});
    mScroll->StopMovement();
}

}  // namespace App
