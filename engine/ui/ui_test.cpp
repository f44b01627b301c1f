// UI toolkit: rectangle arithmetic, layout groups, raycast order, clicks, scrolling.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_builder.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Checks the UI toolkit on a 750x1334 screen with one canvas that the fixture builds anew for each
// test. Geometry tests place objects with the builder helpers and compare screen rectangles, whose
// y runs down from the top. Pointer tests feed Input one frame at a time and let EventSystem
// process the scene after each event, then look at counters, scroll positions or the picked
// object. Layout tests call RefreshLayout before they read the rectangles of arranged children.
void ExpectRect(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.w, b.w, 0.01f);
    EXPECT_NEAR(a.h, b.h, 0.01f);
}

class UiTest : public ::testing::Test {
  protected:
    // Screen, Input and EventSystem are reached through static calls rather than through the
    // scene, so they are set again here to keep one test's screen size or held pointer out of the
    // next.
    void SetUp() override {
        Screen::SetSize(750, 1334);
        scene.MakeCurrent();
        canvasObj = scene.CreateObject("Canvas");
        canvas = canvasObj->AddComponent<Canvas>();
        canvasObj->AddComponent<RectTransform>();
        Input::Reset();
        EventSystem::Reset();
    }
    // A press and release at a screen point (pixels from the top-left), one frame each.
    void Tap(Vec2 p, Vec2 releaseAt = {-1, -1}, bool canceled = false) {
        // Input takes y from the bottom, so the point is flipped: a tap 180 below the top of a
        // 1334 screen goes in as 1154.
        Vec2 s{p.x, Screen::height() - p.y};
        Input::BeginFrame();
        Input::PointerDown(0, s);
        EventSystem::Process(scene);
        Input::BeginFrame();
        // A negative x, the default, means the pointer is released where it was pressed.
        if (releaseAt.x >= 0) s = {releaseAt.x, Screen::height() - releaseAt.y};
        Input::PointerUp(0, s, canceled);
        EventSystem::Process(scene);
    }
    Scene scene;
    GameObject* canvasObj;
    Canvas* canvas;
};

TEST_F(UiTest, ScalerMatchesWidthOrHeightInLogSpace) {
    struct Case {
        int w, h;
        Vec2 ref;
        float match, scale;
    } cases[] = {
        {750, 1334, {750, 1334}, 0.5f, 1.0f},
        {1500, 2668, {750, 1334}, 0.5f, 2.0f},
        {1334, 750, {1334, 750}, 0.5f, 1.0f},
        {1080, 1920, {750, 1334}, 0.0f, 1.44f},
        {1080, 1920, {750, 1334}, 1.0f, 1.4393f},
        {1000, 1334, {750, 1334}, 0.5f, 1.1547f},  // sqrt(4/3): halfway in log space
    };
    // With match 0 only the width counts, 1080 / 750 = 1.44; with match 1 only the height, 1920 /
    // 1334 = 1.4393. The last case has ratios 4/3 and 1, where a plain average would give 1.1667.
    for (auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        canvas->referenceResolution = c.ref;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f) << c.w << "x" << c.h;
    }
}

TEST_F(UiTest, AnchorsPivotAndSizeGiveTheRectangle) {
    GameObject* panel = Node(canvasObj, "Panel", kTop, {0, -100}, {600, 400});
    GameObject* close = Node(panel, "Close", kTopRight, {-10, -10}, {80, 80});
    // Canvas 750x1334 at scale 1: the panel's top edge 100 below the screen's top.
    ExpectRect(panel->GetComponent<RectTransform>()->ScreenRect(), {75, 100, 600, 400});
    // The panel's right edge is at 75 + 600 = 675, and the pivot is the top right corner, so x =
    // 675 - 10 - 80 = 585 and y = 100 + 10.
    ExpectRect(close->GetComponent<RectTransform>()->ScreenRect(), {585, 110, 80, 80});

    // A stretched child keeps its margins as the parent grows.
    GameObject* body = Fill(panel, "Body", 20, 30, 40, 50);
    // Margins come in the order left, bottom, right, top: x = 75 + 20, y = 100 + 50, width 600 -
    // 20 - 40, height 400 - 30 - 50. At width 700 the same margins leave 640.
    ExpectRect(body->GetComponent<RectTransform>()->ScreenRect(), {95, 150, 540, 320});
    panel->GetComponent<RectTransform>()->SetWidth(700);
    EXPECT_FLOAT_EQ(body->GetComponent<RectTransform>()->rect().w, 640);
    EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->rect().h, 400);  // height kept

    // Scale about the pivot: a 2x panel centred on the same point.
    GameObject* badge = Node(canvasObj, "Badge", kCenter, {0, 0}, {100, 50});
    badge->transform().SetLocalScale({2, 2, 1});
    // The centre stays at 375, 667 while the size doubles to 200x100, so the corner is at 375 -
    // 100, 667 - 50.
    ExpectRect(badge->GetComponent<RectTransform>()->ScreenRect(), {275, 617, 200, 100});
}

TEST_F(UiTest, GridFillsColumnByColumnWhenAskedTo) {
    GameObject* grid = Node(canvasObj, "CharBox", kCenter, {0, 0}, {400, 400});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->startAxis = GridLayoutGroup::Axis::Vertical;
    g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    g->constraintCount = 4;
    for (int k = 0; k < 32; ++k) Node(grid, std::to_string(k), kCenter, {0, 0}, {10, 10});
    // Four rows fill before the next column starts, so child 9 lands in column 2, row 1. The picks
    // cover both ends of a column and the last child.
    for (int k : {0, 3, 4, 9, 31}) {
        auto [col, row] = g->CellOf(k, 32);
        EXPECT_EQ(col, k / 4) << k;
        EXPECT_EQ(row, k % 4) << k;
    }
    // The children were all created at the same position, so the offsets checked below come from
    // the layout.
    canvas->RefreshLayout();
    Rect r0 = grid->FindChild("0")->GetComponent<RectTransform>()->ScreenRect();
    Rect r5 = grid->FindChild("5")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r5.x - r0.x, 100, 0.01f);  // column 1
    EXPECT_NEAR(r5.y - r0.y, 100, 0.01f);  // row 1

    GameObject* rows = Node(canvasObj, "Rows", kCenter, {0, 0}, {300, 300});
    auto* v = rows->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->padding.top = 5;
    Node(rows, "A", kCenter, {0, 0}, {100, 40});
    Node(rows, "Hidden", kCenter, {0, 0}, {100, 40})->SetActive(false);
    GameObject* b = Node(rows, "B", kCenter, {0, 0}, {100, 40});
    canvas->RefreshLayout();
    Rect top = rows->GetComponent<RectTransform>()->ScreenRect();
    // Top padding, A's height and one gap make 55; counting the hidden child would add another 50.
    EXPECT_NEAR(b->GetComponent<RectTransform>()->ScreenRect().y - top.y, 5 + 40 + 10,
                0.01f);  // hidden ones take no room
}

TEST_F(UiTest, TopmostInteractableControlGetsTheClick) {
    int below = 0, above = 0;
    GameObject* back = Node(canvasObj, "Back", kCenter, {0, 0}, {400, 400});
    AddColor(back, {1, 1, 1, 1});
    AddButton(back, [&] { ++below; });
    GameObject* front = Node(canvasObj, "Front", kCenter, {0, 0}, {100, 100});
    AddColor(front, {1, 0, 0, 1});
    Button* fb = AddButton(front, [&] { ++above; });
    Label(front, "Label", "OK", 20);  // labels do not take the pointer

    Tap({375, 667});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // x = 495 is outside Front, which spans 325 to 425, but inside Back, which spans 175 to 575.
    Tap({375 + 120, 667});
    EXPECT_EQ(below, 1);

    fb->SetInteractable(false);
    Tap({375, 667});
    EXPECT_EQ(above, 1);  // a disabled control swallows the tap; nothing beneath reacts
    EXPECT_EQ(below, 1);

    fb->SetInteractable(true);
    // The release at x = 525 is off Front but still over Back, so this also shows that Back gets
    // no click from a press that began on Front.
    Tap({375, 667}, {375 + 150, 667});  // released elsewhere: no click
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
    Tap({375, 667}, {375, 667}, true);  // taken away by the system over the control: no click
    EXPECT_EQ(above, 1);
    Tap({375, 667});  // and the next press is a fresh one
    EXPECT_EQ(above, 2);
}

TEST_F(UiTest, ScrollDragScrollsClampsAndDoesNotClick) {
    GameObject* view = Node(canvasObj, "View", kCenter, {0, 0}, {300, 400});
    AddColor(view, {1, 1, 1, 1});
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    // Without inertia the position depends on the drag alone, so exact values can be checked.
    scroll->inertia = false;
    // Content of 1400 in a view of 400 leaves 1000 to scroll, the divisor in the check after the
    // first drag.
    GameObject* content = Node(view, "Content", kTop, kTop, {0, 0}, {300, 1400});
    scroll->content = content->GetComponent<RectTransform>();
    int clicks = 0;
    GameObject* row = Node(content, "Row", kTop, {0, -50}, {300, 100});
    AddColor(row, {0, 1, 0, 1});
    AddButton(row, [&] { ++clicks; });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    // Takes heights from the top of the screen and moves in ten steps, one frame each, so the
    // event system sees a gradual drag before the release.
    auto drag = [&](float fromY, float toY) {
        Input::BeginFrame();
        Input::PointerDown(0, {375, Screen::height() - fromY});
        EventSystem::Process(scene);
        for (int i = 1; i <= 10; ++i) {
            Input::BeginFrame();
            Input::PointerMove(0, {375, Screen::height() - (fromY + (toY - fromY) * i / 10)});
            EventSystem::Process(scene);
        }
        Input::BeginFrame();
        Input::PointerUp(0, {375, Screen::height() - toY});
        EventSystem::Process(scene);
    };
    // The view starts at y = 467 and the row covers 517 to 617, so the press at 520 lands on the
    // button; zero clicks then shows that dragging cancels the click.
    drag(520, 320);  // finger moves up 200: content moves up, we see further down
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 1000, 1e-3f);
    drag(700, -2000);  // far past the end: clamped
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(1.7f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    // Outside the mask, content does not take the pointer.
    scroll->SetVerticalNormalizedPosition(0);
    // Pick takes y from the bottom, like Input. The point is 180 below the screen's top, above the
    // view's edge at 467, though the scrolled content reaches from -533 to 867.
    EXPECT_EQ(EventSystem::Pick(scene, {375, (float)Screen::height() - 180}), nullptr);
}

TEST_F(UiTest, HigherCanvasOrderIsHitFirst) {
    GameObject* under = Node(canvasObj, "Under", kCenter, {0, 0}, {200, 200});
    AddColor(under, {1, 1, 1, 1});
    GameObject* overlayObj = scene.CreateObject("Overlay");
    overlayObj->AddComponent<Canvas>()->sortingOrder = 10;
    overlayObj->AddComponent<RectTransform>();
    GameObject* over = Node(overlayObj, "Over", kCenter, {0, 0}, {200, 200});
    AddColor(over, {1, 1, 1, 0.5f});
    // Both squares are centred on this point, so the canvas order decides. The half-transparent
    // colour does not keep Over from being picked.
    EXPECT_EQ(EventSystem::Pick(scene, {375, 667}), over);
    overlayObj->SetActive(false);
    EXPECT_EQ(EventSystem::Pick(scene, {375, 667}), under);
}

TEST_F(UiTest, FlowWrapsChildrenIntoLinesAndSkipsHiddenOnes) {
    GameObject* flow = Node(canvasObj, "Flow", kTop, {0, 0}, {600, 100});
    // Two rows fit exactly, 280 + 40 + 280 = 600. If the hidden child counted, it would share C's
    // line.
    auto* f = flow->AddComponent<FlowLayoutGroup>();
    f->spacing = {40, 50};
    // Two half-width rows share a line; a full-width title or an over-wide child takes its own.
    struct Child {
        const char* name;
        Vec2 size;
        bool active;
    } children[] = {{"T1", {600, 60}, true}, {"A", {280, 200}, true},     {"B", {280, 200}, true},
                    {"C", {280, 200}, true}, {"Gone", {280, 200}, false}, {"Wide", {700, 80}, true},
                    {"D", {280, 150}, true}, {"E", {280, 120}, true}};
    for (const Child& c : children) Node(flow, c.name, kCenter, {0, 0}, c.size)->SetActive(c.active);
    std::vector<std::vector<std::string>> names;
    for (const auto& line : f->Lines()) {
        names.emplace_back();
        for (GameObject* o : line) names.back().push_back(o->name());
    }
    EXPECT_EQ(names,
              (std::vector<std::vector<std::string>>{{"T1"}, {"A", "B"}, {"C"}, {"Wide"}, {"D", "E"}}));
    // Each line is as tall as its tallest child, so D and E add 150; five lines have four gaps
    // between them, 890 in all.
    EXPECT_FLOAT_EQ(f->PreferredHeight(), 60 + 200 + 200 + 80 + 150 + 4 * 50);

    canvas->RefreshLayout();
    Rect top = flow->GetComponent<RectTransform>()->ScreenRect();
    auto at = [&](const char* name) {
        Rect r = flow->FindChild(name)->GetComponent<RectTransform>()->ScreenRect();
        return Vec2{r.x - top.x, r.y - top.y};
    };
    // Line tops add up from above: 60 + 50 = 110 for A and B, 110 + 200 + 50 = 360 for C, 610 for
    // the wide child, 610 + 80 + 50 = 740 for E. C is centred at (600 - 280) / 2 = 160.
    EXPECT_EQ(at("A"), (Vec2{0, 110}));
    EXPECT_EQ(at("B"), (Vec2{320, 110}));
    EXPECT_EQ(at("C"), (Vec2{160, 360}));  // a short line is centred, as the alignment asks
    EXPECT_EQ(at("E"), (Vec2{320, 740}));  // below the wide one's line, 80 tall
}

}  // namespace
