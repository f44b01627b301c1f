// Dashboard tile: filling it from a catalog entry and opening its game.
#include "app/dashboard_item.h"

#include "app/app_manager.h"
#include "app/games_data.h"
#include "engine/ui/image.h"
#include "i18n/i18n_text.h"

namespace App {

std::string DashboardItem::IconPath(const Zorvi::Game& game) {
    return "Icons/" + game.GetTypeName() + game.GetName();
}

void DashboardItem::SetGame(const Zorvi::Game& game) {
    if (mLabel) mLabel->SetKey(game.GetName());
    if (mIcon) mIcon->SetSprite(IconPath(game));
    mGame = &game;
}

void DashboardItem::onClick() {
    if (mGame) AppManager::JumpToGame(*mGame);
}

}  // namespace App
