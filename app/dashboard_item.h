// One dashboard tile: a catalog game's icon and localized name; clicking it opens the game.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Image;
}
namespace Zorvi {
class Game;
class i18n_Text;
}  // namespace Zorvi

namespace App {

class DashboardItem : public engine::Component {
  public:
    engine::Image* mIcon = nullptr;
    Zorvi::i18n_Text* mLabel = nullptr;
    // The catalog entry; the catalog lives for the whole run.
    const Zorvi::Game* mGame = nullptr;

    // The label shows the game's name in the current language (a name without a text shows
    // itself) and the icon comes from "Icons/" + type + name.
    void SetGame(const Zorvi::Game& game);
    void onClick();

    static std::string IconPath(const Zorvi::Game& game);
};

}  // namespace App
