// The level selector: a panel with the row of level tabs on a strip at its top, a scrolling grid
// of level buttons (five a row) below, and a close control.
#include "app/level_selector.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/common_level_selector.h"
#include "app/dashboard_focus.h"
#include "app/game_shell.h"
#include "app/games_data.h"
#include "app/level_item.h"
#include "app/shared_screens.h"
#include "app/shell_texts.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_builder.h"
#include "tv/tv_focus_manager.h"

namespace App {
using namespace engine;
using namespace engine::ui;

namespace {
constexpr float kTabMargin = 20;  // on each side of the row of tabs, inside its strip

// A tab: its range label on the object itself (the label's colour marks the active tab) and an
// underline below the text.
GameObject* BuildTab(GameObject* row) {
    GameObject* tab = Node(row, "Tab", kCenter, {0, 0}, {100, LevelSelector::kHeight});
    Text* label = AddText(tab, "", 38, {1, 1, 1, 1});
    label->bold = true;
    label->wrap = false;
    label->raycastTarget = true;  // the label is what the player taps
    label->shadowColor = Color::RGB(0x5b3a1e, 0.5f);
    auto* sel = tab->AddComponent<LevelSelector>();
    GameObject* line = Node(tab, "Underline", kBottom, {0, 10}, {0, 6});
    line->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 0});
    AddSliced(line, "Shell/round_white", 0.1f, Color{1, 235 / 255.0f, 4 / 255.0f, 1})->raycastTarget = false;
    line->SetActive(false);
    sel->mUnderline = line;
    AddButton(tab, [sel] { sel->onClickSelect(); })->pressedScale = 0.97f;
    return tab;
}

// A level button: icon, number, and three stars along its lower edge.
GameObject* BuildLevelItem(GameObject* grid) {
    GameObject* item = Node(grid, "Item", kCenter, {0, 0}, {124, 124});
    auto* li = item->AddComponent<LevelItem>();
    GameObject* icon = Node(item, "Icon", kCenter, {0, 0}, li->mRectGray);
    li->mIcon = AddImage(icon, li->mIconGray);
    Text* num = AddText(Node(item, "Num", kCenter, {0, 10}, {120, 64}), "", 46, li->mColorGray);
    num->bold = true;
    num->shadowColor = Color::RGB(0x5b3a1e, 0.35f);
    li->mLevelNum = num;
    Image** stars[] = {&li->mStar0, &li->mStar1, &li->mStar2};
    for (int k = 0; k < 3; ++k) {
        GameObject* s = Node(item, "Star" + std::to_string(k), kCenter,
                             {(k - 1) * 34.0f, k == 1 ? -34.0f : -40.0f}, {36, 36});
        *stars[k] = AddImage(s, li->mStarGray);
        (*stars[k])->raycastTarget = false;
    }
    // The level to play next wears a badge over its (empty) stars; the ones beyond it a padlock
    // instead of their number.
    GameObject* lock = Node(item, "Lock", kCenter, {0, 10}, {64, 64});
    AddImage(lock, "Shell/selector_lock")->raycastTarget = false;
    lock->SetActive(false);
    GameObject* current = Node(item, "Current", kBottom, {0, 4}, {104, 38});
    AddSliced(current, "Shell/pill", 0.5f, Color::RGB(0xf97316))->raycastTarget = false;
    Text* now = AddText(Fill(current, "Label", 4, 0, 4, 0), "", 24, {1, 1, 1, 1});
    now->bold = true;
    now->wrap = false;
    current->SetActive(false);
    AddButton(item, [li] { li->onCliclSelect(); });
    return item;
}

// Keeps the remote's focused level button inside the scrolling grid's view.
class FollowFocus : public Component {
  public:
    ScrollRect* mScroll = nullptr;
    void LateUpdate() override {
        TVFocusManager* tv = TVFocusManager::instance;
        Focus* f = tv ? tv->GetFocus() : nullptr;
        if (!f || f->mBasePath != SharedScreens::kLevelSelectorBase || !mScroll || !mScroll->content) return;
        RectTransform* item = f->GetCurrGUI();
        if (!item || item->gameObject()->parent() != mScroll->content->gameObject()) return;
        RectTransform* view = mScroll->viewport;
        Canvas* canvas = view ? view->canvas() : nullptr;
        if (!canvas) return;
        const float k = canvas->scaleFactor(), margin = 24 * k;
        Rect t = item->ScreenRect(), v = view->ScreenRect();  // pixels, y down from the top
        float need = 0;                                       // canvas units the grid moves up
        if (t.y - margin < v.y)
            need = (t.y - margin - v.y) / k;
        else if (t.y + t.h + margin > v.y + v.h)
            need = (t.y + t.h + margin - v.y - v.h) / k;
        if (need == 0) return;
        float travel = std::max(0.0f, mScroll->content->height() - view->height());
        Vec2 p = mScroll->content->anchoredPosition();
        mScroll->content->SetAnchoredPosition({p.x, std::clamp(p.y + need, 0.0f, travel)});
        mScroll->StopMovement();
    }
};

// Marks the frontier (the highest level reached, not yet finished) and locks the levels past it.
void MarkProgress(CommonLevelSelector* c) {
    if (!c || !c->mLevelContainer || !GameProgress::instance) return;
    const int frontier = GameProgress::instance->GetGameLevelNum(c->mKey);
    GameObject* grid = c->mLevelContainer->gameObject();
    for (int i = 0; i < grid->childCount(); ++i) {
        GameObject* item = grid->GetChild(i);
        auto* li = item->GetComponent<LevelItem>();
        if (!li || !item->activeSelf()) continue;
        const bool locked = li->mLevelNumber > frontier && li->mStarCount < 1;
        item->FindChild("Lock")->SetActive(locked);
        li->mLevelNum->gameObject()->SetActive(!locked);
        GameObject* current = item->FindChild("Current");
        current->SetActive(li->mLevelNumber == frontier);
        current->GetComponentInChildren<Text>(true)->text = ShellText("CurrentLevel");
    }
}

ScrollRect* ScrollOf(GameObject* selector) {
    GameObject* s = selector ? selector->FindChild("Panel/Scroll") : nullptr;
    return s ? s->GetComponent<ScrollRect>() : nullptr;
}

// Many tabs shrink together so the row stays on the strip.
void FitTabRow(CommonLevelSelector* c) {
    if (!c || !c->mTabContainer) return;
    RectTransform* strip = c->mTabContainer->parentRect();
    float room = strip ? strip->width() - 2 * kTabMargin : 0;
    float w = c->mTabContainer->width();
    float k = room > 0 && w > room ? room / w : 1;
    c->mTabContainer->transform().SetLocalScale({k, k, 1});
}
}  // namespace

GameObject* SharedScreens::BuildLevelSelector(GameObject* canvas) {
    bool landscape = Zorvi::GamesData::isLandscape();
    GameObject* screen = Fill(canvas, "CommonLevelSelector");
    screen->SetActive(false);
    AddColor(screen, Color::RGB(0x000000, 0.45f));  // dims and blocks what is behind

    Vec2 panelSize = landscape ? Vec2{820, 700} : Vec2{720, 1160};
    GameObject* panel = Node(screen, "Panel", kCenter, {0, landscape ? -12.0f : -30.0f}, panelSize);
    AddSliced(panel, "Shell/panel");

    Text* title =
        AddText(Node(panel, "Title", kTop, {0, -22}, {panelSize.x - 220, 64}), "", 42, Color::RGB(0x7a3e0c));
    title->bold = true;
    title->wrap = false;

    GameObject* strip = Node(panel, "TabBar", kTop, {0, -96}, {panelSize.x - 80, 88});
    AddSliced(strip, "Shell/selector_tab", 1);
    GameObject* tabs = Node(strip, "Tabs", kCenter, {0, 0}, {0, 80});
    auto* h = tabs->AddComponent<HorizontalLayoutGroup>();
    h->spacing = CommonLevelSelector::kTabSpacing;
    h->childAlignment = {0.5f, 0.5f};

    // The grid scrolls inside the panel below the strip.
    float viewH = panelSize.y - 226;
    GameObject* view = Node(panel, "Scroll", kTop, {0, -200}, {690, viewH});
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* levels = Node(view, "Levels", kTop, kTop, {0, 0}, {680, 124});
    auto* grid = levels->AddComponent<GridLayoutGroup>();
    grid->cellSize = {124, 124};
    grid->spacing = {CommonLevelSelector::kRowSpacing, CommonLevelSelector::kRowSpacing};
    grid->constraintCount = 5;
    grid->childAlignment = {0.5f, 1};
    scroll->content = levels->GetComponent<RectTransform>();
    scroll->viewport = view->GetComponent<RectTransform>();

    GameObject* close = Node(panel, "Close", kTopRight, {18, 18}, {92, 92});
    AddImage(close, "Shell/selector_close");
    AddButton(close, [] {
        if (AppManager::instance) AppManager::instance->HideCommonLevelSelector();
    });

    screen->AddComponent<FollowFocus>()->mScroll = scroll;
    auto* c = screen->AddComponent<CommonLevelSelector>();
    c->mLevelSelectorPrefab = BuildTab;
    c->mLevelItemPrefab = BuildLevelItem;
    c->mTabContainer = tabs->GetComponent<RectTransform>();
    c->mLevelContainer = levels->GetComponent<RectTransform>();
    return screen;
}

void SharedScreens::ShowLevelSelector(GameObject* selector, const std::string& key, int count) {
    auto* c = selector ? selector->GetComponent<CommonLevelSelector>() : nullptr;
    if (!c) return;
    c->SetGameKey(key);
    c->ShowTabs(count);
    FitTabRow(c);
    MarkProgress(c);
    if (GameObject* title = selector->FindChild("Panel/Title"))
        title->GetComponent<Text>()->text = ShellText("SelectLevel");
    if (ScrollRect* s = ScrollOf(selector)) s->SetVerticalNormalizedPosition(1);
}

void SharedScreens::ActiveLevelTab(GameObject* selector, int start) {
    auto* c = selector ? selector->GetComponent<CommonLevelSelector>() : nullptr;
    if (!c) return;
    c->ActiveNewTab(start);
    MarkProgress(c);
    if (ScrollRect* s = ScrollOf(selector)) s->SetVerticalNormalizedPosition(1);
}

FocusData SharedScreens::LevelSelectorFocus(GameObject* selector) {
    auto* c = selector ? selector->GetComponent<CommonLevelSelector>() : nullptr;
    if (!c || !c->mTabContainer || !c->mLevelContainer) return {{"Close", "", "", "", ""}};
    // The tabs on a line of their own, then the active tab's buttons five to a line; Up from the
    // tabs and Left from the first of them reach the close control.
    std::vector<std::vector<std::string>> lines(1);
    std::string first;
    GameObject* tabs = c->mTabContainer->gameObject();
    for (int i = 0; i < tabs->childCount(); ++i) {
        lines[0].push_back("TabBar/Tabs/" + tabs->GetChild(i)->name());
        if (auto* tab = tabs->GetChild(i)->GetComponent<LevelSelector>(); tab && tab->mIsAct)
            first = lines[0].back();
    }
    GameObject* grid = c->mLevelContainer->gameObject();
    for (int i = 0; i < grid->childCount(); ++i) {
        GameObject* item = grid->GetChild(i);
        if (!item->activeSelf()) break;
        if (i % 5 == 0) lines.emplace_back();
        lines.back().push_back("Scroll/Levels/" + item->name());
        // The focus starts on the last level finished in the tab, the one a player most likely replays.
        if (auto* li = item->GetComponent<LevelItem>(); li && li->mStarCount >= 1)
            first = lines.back().back();
    }
    FocusData map = DashboardFocusMap(lines, "Close", first);
    for (FocusRow& row : map) {
        if (row[0] == "Close") row[2] = row[3] = lines[0].empty() ? "" : lines[0].back();
        if (!lines[0].empty() && row[0] == lines[0].back() && row[4].empty()) row[4] = "Close";
    }
    return map;
}

}  // namespace App
