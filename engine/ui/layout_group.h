// Layout groups: a vertical stack, a horizontal row, or a grid of fixed columns or rows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    // Where the block of children sits when it is smaller than the group: 0..1 per axis
    // ({0.5, 1} = upper centre).
    Vec2 childAlignment{0.5f, 1};
    // Places the active children; the canvas calls this before drawing.
    virtual void Arrange() = 0;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;  // stretch children to the group's width
    void Arrange() override;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlHeight = false;
    void Arrange() override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };  // fill rows first, or columns first
    enum class Constraint { FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::FixedColumnCount;
    int constraintCount = 1;
    // Cell (column, row) of the child at `index` among the active children.
    std::pair<int, int> CellOf(int index, int activeCount) const;
    void Arrange() override;
};

}  // namespace engine
