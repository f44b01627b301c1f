// Dashboard row: adding a tile.
#include "app/dashboard_item_group.h"

#include "app/dashboard_item.h"
#include "app/games_data.h"
#include "engine/core/game_object.h"

namespace App {

void DashboardItemGroup::SetGame(const Zorvi::Game& game) {
    ++mItemCount;
    if (!mItemPrefab) return;
    engine::GameObject* tile = mItemPrefab(gameObject());
    if (!tile) return;
    tile->SetName(game.GetName());  // so focus maps and tests can name it
    if (auto* item = tile->GetComponent<DashboardItem>()) item->SetGame(game);
}

}  // namespace App
