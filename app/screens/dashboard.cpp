// The dashboard's layout: a header with the app's name, a scroll view of section titles and
// two-tile rows (icon above the name) on a warm backdrop, and the "Coming soon" notice.
#include "app/dashboard_item.h"
#include "app/dashboard_item_group.h"
#include "app/dashboard_manager.h"
#include "app/dashboard_notice.h"
#include "app/games_data.h"
#include "app/shared_screens.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_builder.h"
#include "i18n/i18n_text.h"

namespace App {
using namespace engine;
using namespace engine::ui;

namespace {
const Color kBrown = Color::RGB(0x7a3e0c);
const Color kTileText = Color::RGB(0x6b3a12);

// Sizes in design units. The list flows titles and rows from the top: in portrait a row fills a
// line, on a wide screen two rows (four tiles) share one.
struct Layout {
    float header;  // the band at the top that the gold display and the buttons sit on
    float listWidth;
    float listInset;  // air above the first title and below the last row
    Vec2 tile;
    float tileGap;  // between the two tiles of a row
    float rowGap;   // between two rows on one line
    float icon;
    float iconTop;      // from the tile's top edge
    float labelHeight;  // the label's box, up from the tile's bottom edge
    int labelSize;
    float titleHeight;
    int titleSize;
    float noticeY;  // the notice's centre, up from the bottom
};
constexpr Layout kPortrait{132, 670, 24, {320, 296}, 30, 40, 176, 20, 92, 32, 60, 38, 190};
constexpr Layout kLandscape{120, 1210, 22, {280, 236}, 30, 30, 140, 16, 72, 28, 56, 34, 96};

const Layout& CurrentLayout() {
    return Zorvi::GamesData::isLandscape() ? kLandscape : kPortrait;
}

Zorvi::i18n_Text* LocalLabel(Text* text, float maxWidth) {
    auto* i18n = text->gameObject()->AddComponent<Zorvi::i18n_Text>();
    i18n->mMaxWidth = maxWidth;
    return i18n;
}

// A section title: an accent mark and the localized title, on the left of the column.
GameObject* BuildTitle(GameObject* list) {
    const Layout& l = CurrentLayout();
    GameObject* title = Node(list, "Title", kTop, {0, 0}, {l.listWidth, l.titleHeight});
    AddSliced(Node(title, "Mark", kLeft, {6, 0}, {12, l.titleHeight * 0.62f}), "Shell/dashboard_mark", 0.5f)
        ->raycastTarget = false;
    GameObject* textBox = Node(title, "Text", kLeft, kLeft, {34, 0}, {l.listWidth - 40, l.titleHeight});
    Text* text = AddText(textBox, "", l.titleSize, kBrown, TextAlign::MiddleLeft);
    text->bold = true;
    text->wrap = false;
    text->shadowColor = Color::RGB(0xffffff, 0.8f);
    LocalLabel(text, l.listWidth - 40);
    return title;
}

// A tile: a white card with the game's icon and its name below.
GameObject* BuildTile(GameObject* row) {
    const Layout& l = CurrentLayout();
    GameObject* tile = Node(row, "Tile", kTopLeft, {0, 0}, l.tile);
    AddSliced(tile, "Shell/dashboard_tile", 0.6f);
    auto* item = tile->AddComponent<DashboardItem>();
    GameObject* icon = Node(tile, "Icon", kTop, {0, -l.iconTop}, {l.icon, l.icon});
    item->mIcon = icon->AddComponent<Image>();  // its picture comes with the game
    item->mIcon->preserveAspect = true;
    item->mIcon->raycastTarget = false;
    GameObject* label = Node(tile, "Label", kBottom, {0, 10}, {l.tile.x - 20, l.labelHeight});
    Text* text = AddText(label, "", l.labelSize, kTileText);
    text->bold = true;
    text->lineSpacing = 0.92f;
    item->mLabel = LocalLabel(text, l.tile.x - 28);
    AddButton(tile, [item] { item->onClick(); })->pressedScale = 0.96f;
    return tile;
}

// A row: room for two tiles side by side, filled from the left.
GameObject* BuildRow(GameObject* list) {
    const Layout& l = CurrentLayout();
    GameObject* row = Node(list, "Row", kTop, {0, 0}, {2 * l.tile.x + l.tileGap, l.tile.y});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = l.tileGap;
    h->childAlignment = {0, 1};
    row->AddComponent<DashboardItemGroup>()->mItemPrefab = BuildTile;
    return row;
}

// The notice: a dark pill near the bottom that fades in and out over the list.
DashboardNotice* BuildNotice(GameObject* screen) {
    const Layout& l = CurrentLayout();
    GameObject* o = Node(screen, "Notice", kBottom, {0, l.noticeY}, {470, 96});
    auto* group = o->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;  // never in the way of a tile
    AddSliced(o, "Shell/dashboard_notice", 0.8f)->raycastTarget = false;
    constexpr float kSide = 30, kIcon = 58, kGap = 12;
    AddImage(Node(o, "Icon", kLeft, {kSide, 2}, {kIcon, kIcon}), "Emoji/⏳")->raycastTarget = false;
    Text* text = AddText(Node(o, "Text", kLeft, {kSide + kIcon + kGap, 0}, {300, 80}), "", 36, {1, 1, 1, 1},
                         TextAlign::MiddleLeft);
    text->bold = true;
    text->wrap = false;
    auto* notice = o->AddComponent<DashboardNotice>();
    notice->mText = text;
    notice->mGroup = group;
    notice->mChrome = kSide + kIcon + kGap + kSide + 6;
    o->SetActive(false);
    return notice;
}
}  // namespace

GameObject* SharedScreens::BuildDashboard(GameObject* canvas) {
    const bool landscape = Zorvi::GamesData::isLandscape();
    const Layout& l = CurrentLayout();
    GameObject* screen = Fill(canvas, "Dashboard");
    // Under the gold display and the top-right buttons, which stay on top of the list.
    if (GameObject* gold = canvas->FindChild("GoldGroup")) screen->SetSiblingIndex(gold->GetSiblingIndex());

    AddImage(Fill(screen, "Background"), landscape ? "Shell/dashboard_bg_h" : "Shell/dashboard_bg");

    // The list scrolls below the header; a transparent backing lets a drag start between tiles.
    GameObject* view = Fill(screen, "Scroll", 0, 0, 0, l.header);
    AddColor(view, {1, 1, 1, 0});
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Node(view, "Content", kTop, kTop, {0, 0}, {l.listWidth, 0});
    GameObject* list = Node(content, "List", kTop, kTop, {0, -l.listInset}, {l.listWidth, 0});
    auto* flow = list->AddComponent<FlowLayoutGroup>();
    flow->spacing = {l.rowGap, DashboardManager::kSpacing};
    flow->childAlignment = {0, 1};
    scroll->content = content->GetComponent<RectTransform>();
    scroll->viewport = view->GetComponent<RectTransform>();

    // The header: a soft band with the app's name between the gold display and the buttons.
    GameObject* header = Node(screen, "Header", kTop, kTop, {0, 0}, {0, l.header + 14});
    header->GetComponent<RectTransform>()->SetAnchors({0, 1}, {1, 1});
    AddSliced(header, "Shell/dashboard_header", 1);
    Text* name = AddText(Node(header, "Title", kTop, {0, -18}, {320, 84}), "Zorvi", 60, kBrown);
    name->bold = true;
    name->shadowColor = Color::RGB(0xffffff, 0.8f);

    auto* manager = screen->AddComponent<DashboardManager>();
    manager->mContainer = list->GetComponent<RectTransform>();
    manager->mTitlePrefab = BuildTitle;
    manager->mGroupPrefab = BuildRow;
    manager->mScroll = scroll;
    manager->mNotice = BuildNotice(screen);
    return screen;
}

void SharedScreens::RenderDashboard(GameObject* dashboard) {
    auto* manager = dashboard ? dashboard->GetComponent<DashboardManager>() : nullptr;
    if (!manager) return;
    manager->DoRender();
    // The scroll content holds the list's lines with a little air above and below them. (Where
    // two rows share a line the lines take less than the stacked height the list is given.)
    const Layout& l = CurrentLayout();
    auto* flow = manager->mContainer ? manager->mContainer->GetComponent<FlowLayoutGroup>() : nullptr;
    if (manager->mScroll && manager->mScroll->content && flow) {
        manager->mScroll->content->SetHeight(flow->PreferredHeight() + 3 * l.listInset);  // more air below
        manager->mScroll->SetVerticalNormalizedPosition(1);
    }
}

}  // namespace App
