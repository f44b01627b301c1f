// One row of dashboard tiles; a row is full with two.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}
namespace Zorvi {
class Game;
}

namespace App {

// A template of the dashboard's scene: builds one title, row or tile as the last child of
// `parent` and returns it.
using DashboardPrefab = std::function<engine::GameObject*(engine::GameObject* parent)>;

class DashboardItemGroup : public engine::Component {
  public:
    DashboardPrefab mItemPrefab;  // a tile: carries DashboardItem
    int32_t mItemCount = 0;

    static constexpr int32_t kCapacity = 2;

    // Adds a tile for `game` at the end of the row.
    void SetGame(const Zorvi::Game& game);
    bool IsFull() const { return mItemCount >= kCapacity; }
};

}  // namespace App
