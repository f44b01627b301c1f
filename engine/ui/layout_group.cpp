// Layout arithmetic. Children are placed by their top-left corner from the group's top-left.
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// Only direct children count, in child order. One that is inactive by its own flag or has no
// RectTransform takes no room in any of the groups, and leaves no gap.
std::vector<RectTransform*> ActiveChildren(GameObject* o) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < o->childCount(); ++i) {
        GameObject* c = o->GetChild(i);
        if (!c->activeSelf()) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

// Puts a child's top-left corner at `topLeft` (group-local, from the group's top-left, y down).
void PlaceTopLeft(RectTransform* child, Vec2 topLeft, Vec2 size) {
    // With both anchors on the parent's top-left corner, sizeDelta is the size itself. The child's
    // own anchors are overwritten, so one that was stretched keeps a fixed size from its first
    // arrangement on. The offset then runs from that corner to the pivot: a 100 by 40 child with a
    // central pivot placed at (10, 20) gets the position (60, -40).
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = size;
    child->SetAnchoredPosition(
        {topLeft.x + size.x * child->pivot.x, -topLeft.y - size.y * (1 - child->pivot.y)});
}
}  // namespace

// Measures the whole stack first, because the alignment offset depends on the space left over,
// then places the children from the top down.
void VerticalLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    Rect r = self->rect();
    auto kids = ActiveChildren(gameObject());
    float total = 0;
    for (auto* k : kids) total += k->rect().h;
    // The clamp keeps an empty group from counting minus one gap.
    total += spacing * std::max(0, (int)kids.size() - 1);
    float inner = r.h - padding.top - padding.bottom;
    // Alignment 1 means top while y runs down, hence the inversion. With 300 inside, a stack of
    // 200 and alignment 0.5, the first child starts 50 below the top padding. A stack that is too
    // tall starts at the padding and runs out at the bottom.
    float y = padding.top + std::max(0.0f, inner - total) * (1 - childAlignment.y);
    float innerW = r.w - padding.left - padding.right;
    for (auto* k : kids) {
        Rect kr = k->rect();
        float w = childControlWidth ? innerW : kr.w;
        // There is no clamp here, so a child wider than the inner width sticks out on the sides
        // according to the alignment; 0.5 splits the excess evenly.
        float x = padding.left + (innerW - w) * childAlignment.x;
        PlaceTopLeft(k, {x, y}, {w, kr.h});
        y += kr.h + spacing;
    }
}

// The vertical group's method turned on its side: widths are summed, and the row starts after its
// share of the spare width.
void HorizontalLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    Rect r = self->rect();
    auto kids = ActiveChildren(gameObject());
    float total = 0;
    for (auto* k : kids) total += k->rect().w;
    total += spacing * std::max(0, (int)kids.size() - 1);
    float inner = r.w - padding.left - padding.right;
    // No inversion on this axis: x and the alignment both grow to the right. A row that is too
    // wide starts at the left padding and runs out on the right.
    float x = padding.left + std::max(0.0f, inner - total) * childAlignment.x;
    float innerH = r.h - padding.top - padding.bottom;
    for (auto* k : kids) {
        Rect kr = k->rect();
        float h = childControlHeight ? innerH : kr.h;
        float y = padding.top + (innerH - h) * (1 - childAlignment.y);
        PlaceTopLeft(k, {x, y}, {kr.w, h});
        x += kr.w + spacing;
    }
}

std::pair<int, int> GridLayoutGroup::CellOf(int index, int activeCount) const {
    // A count below 1 is treated as 1, which keeps the divisions below valid.
    int n = std::max(1, constraintCount);
    int cols, rows;
    if (constraint == Constraint::FixedColumnCount) {
        cols = n;
        // Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (activeCount + n - 1) / n;
    } else {
        rows = n;
        cols = (activeCount + n - 1) / n;
    }
    // Whichever axis fills first takes the remainder and the other the quotient. In a 3 by 3 grid,
    // index 5 is column 2, row 1 when rows fill first, and column 1, row 2 when columns do. The
    // inner clamps avoid dividing by zero when there are no active children.
    if (startAxis == Axis::Horizontal) return {index % std::max(cols, 1), index / std::max(cols, 1)};
    return {index / std::max(rows, 1), index % std::max(rows, 1)};
}

void GridLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    Rect r = self->rect();
    auto kids = ActiveChildren(gameObject());
    int count = (int)kids.size();
    int cols = 0, rows = 0;
    // Counts the cells in use, which can be fewer than the constraint allows: 4 children in 3
    // fixed columns, filled column by column, make 2 rows and occupy only 2 columns. Alignment
    // then works on the occupied block.
    for (int i = 0; i < count; ++i) {
        auto [c, rw] = CellOf(i, count);
        cols = std::max(cols, c + 1);
        rows = std::max(rows, rw + 1);
    }
    float blockW = cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    float blockH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    float x0 = padding.left + std::max(0.0f, r.w - padding.left - padding.right - blockW) * childAlignment.x;
    float y0 =
        padding.top + std::max(0.0f, r.h - padding.top - padding.bottom - blockH) * (1 - childAlignment.y);
    for (int i = 0; i < count; ++i) {
        auto [c, rw] = CellOf(i, count);
        // Each child takes the cell size whatever its own size was. The step from cell to cell is
        // size plus spacing, so 100-wide cells with spacing 10 start at 0, 110 and 220 from x0.
        PlaceTopLeft(kids[i], {x0 + c * (cellSize.x + spacing.x), y0 + rw * (cellSize.y + spacing.y)},
                     cellSize);
    }
}

namespace {
// Breaks the active children into lines that fit `width` (a child wider than that gets its own).
std::vector<std::vector<RectTransform*>> FlowLines(GameObject* o, float width, float gap) {
    std::vector<std::vector<RectTransform*>> lines;
    float x = 0;
    for (RectTransform* k : ActiveChildren(o)) {
        float w = k->rect().w;
        // A hair of slack so that children meant to fill a line exactly are not pushed off it.
        if (lines.empty() || (!lines.back().empty() && x + gap + w > width + 0.5f)) {
            lines.emplace_back();
            // Starting at minus one gap cancels the gap added before the first child. With width
            // 300, gap 10 and children of 100, 100 and 80, x goes 100, 210, 300, so all three
            // share the line.
            x = -gap;
        }
        lines.back().push_back(k);
        x += gap + w;
    }
    return lines;
}

float LineHeight(const std::vector<RectTransform*>& line) {
    float h = 0;
    for (auto* k : line) h = std::max(h, k->rect().h);
    return h;
}
}  // namespace

void FlowLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    float innerW = self->rect().w - padding.left - padding.right;
    float y = padding.top;
    // The lines are worked out in full before the first child is moved, so placing children cannot
    // change where the lines break.
    for (const auto& line : FlowLines(gameObject(), innerW, spacing.x)) {
        // Begins one gap short because the loop adds a gap with every child, including the first.
        float lineW = -spacing.x, lineH = LineHeight(line);
        for (auto* k : line) lineW += k->rect().w + spacing.x;
        float x = padding.left + std::max(0.0f, innerW - lineW) * childAlignment.x;
        for (auto* k : line) {
            Rect kr = k->rect();
            // Shorter children are aligned within the line's height: a 20-high child in a 40-high
            // line sits 10 down at alignment 0.5, and at the top at 1.
            PlaceTopLeft(k, {x, y + (lineH - kr.h) * (1 - childAlignment.y)}, {kr.w, kr.h});
            x += kr.w + spacing.x;
        }
        y += lineH + spacing.y;
    }
}

// Breaks lines with the same helper, width and gap as Arrange; these must stay the same in both
// for the result to match what is placed.
std::vector<std::vector<GameObject*>> FlowLayoutGroup::Lines() const {
    std::vector<std::vector<GameObject*>> out;
    auto* self = GetComponent<RectTransform>();
    if (!self) return out;
    for (const auto& line :
         FlowLines(gameObject(), self->rect().w - padding.left - padding.right, spacing.x)) {
        out.emplace_back();
        for (auto* k : line) out.back().push_back(k->gameObject());
    }
    return out;
}

// Only reports the height and resizes nothing. Lines of 40 and 30 with spacing 10 and padding 5
// above and below give 90; with no active children only the padding remains.
float FlowLayoutGroup::PreferredHeight() const {
    auto* self = GetComponent<RectTransform>();
    if (!self) return 0;
    auto lines = FlowLines(gameObject(), self->rect().w - padding.left - padding.right, spacing.x);
    float h = padding.top + padding.bottom;
    for (const auto& line : lines) h += LineHeight(line);
    return h + spacing.y * std::max(0, (int)lines.size() - 1);
}

}  // namespace engine
