// One focus map in use: the grid of controls and neighbours, its base path, the focused control.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace App {

// A focus map: rows of {control, up, down, left, right}; cells are scene paths relative to the
// base path unless they begin with "/"; an empty cell means no move.
using FocusRow = std::array<std::string, 5>;
using FocusData = std::vector<FocusRow>;

class Focus {
  public:
    // Direction codes are the map's column numbers.
    enum Direction { Up = 1, Down = 2, Left = 3, Right = 4 };

    Focus(FocusData data, std::string basepath);

    // The full scene path of `path0`, or of the focused control when `path0` is empty.
    std::string GetCurrFull(const std::string& path0 = "") const;
    // The rectangle and the button of the focused control, when it is active; else nullptr.
    engine::RectTransform* GetCurrGUI() const;
    engine::Button* GetCurrButton() const;
    // Moves along the map; a neighbour that is missing or inactive cannot take focus.
    void MoveFocus(int ori);

    FocusData mData;
    std::string mBasePath;
    std::string mCurr;  // as written in the map
};

}  // namespace App
