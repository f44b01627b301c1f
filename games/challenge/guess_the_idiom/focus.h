// The idiom game's remote-control grids: one for the main menu, one for the play screen.
#pragma once

#include <string>

#include "tv/focus.h"

namespace GuessTheIdiom {

// Static data only. The paths assume the loaded game's root is "Game(Clone)" under the shell's
// "GameContainer"; a cell starting with "/" is a control of the shell's own canvas.
class Focus {
  public:
    static const std::string MainMenuPrev;
    static const App::FocusData MainMenu;
    static const std::string GamePrev;
    // Rows 0-31: the character buttons "IdiomPanel/CharBox/<k>", eight columns of four; then the
    // four answer slots, the three buttons below and the shell's settings button.
    static const App::FocusData Game;
};

}  // namespace GuessTheIdiom
