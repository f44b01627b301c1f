// Layout groups: a vertical stack, a horizontal row, a grid of fixed columns or rows, or a flow
// that wraps its children into lines.
#pragma once

#include <vector>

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

// Children left to right in their own sizes, wrapping to a new line when the next one does not fit
// the group's width; lines stack from the top. A child as wide as the group takes a line of its
// own. Within a line, childAlignment.x places the line and childAlignment.y each child in it.
class FlowLayoutGroup : public LayoutGroup {
  public:
    Vec2 spacing{0, 0};  // x: between children on a line, y: between lines
    void Arrange() override;
    // The active children line by line, as Arrange places them.
    std::vector<std::vector<GameObject*>> Lines() const;
    // The height the lines take at the group's width, padding included.
    float PreferredHeight() const;
};

}  // namespace engine
