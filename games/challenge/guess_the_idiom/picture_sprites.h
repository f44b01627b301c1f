// The level pictures as sprites: "Games/Challenge/GuessTheIdiom/idiomsImages/<id>" drawn from data.
#pragma once

#include <string>

namespace GuessTheIdiom {

inline const std::string kPicturePrefix = "Games/Challenge/GuessTheIdiom/idiomsImages/";

// Makes the sprite loader answer picture paths; safe to call again (it registers once).
void RegisterPictureSprites();

}  // namespace GuessTheIdiom
