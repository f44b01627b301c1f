// Draws an idiom picture (a composition of emoji, short text and flat shapes) into a new surface.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "games/challenge/guess_the_idiom/pictures/picture_model.h"

namespace GuessTheIdiom {

// The fonts a picture is drawn with; the caller owns them and keeps them open while drawing.
struct PictureFonts {
    TTF_Font* mEmoji = nullptr;  // Noto Color Emoji (any size: it has one bitmap strike)
    TTF_Font* mText = nullptr;   // a bold sans for digits and Latin; open it large (about 128 pt),
                                 // pictures only ever scale it down
};

// The picture for a picture id as a new sizePx x sizePx opaque surface owned by the caller, or
// nullptr (with a line on stderr) for an unknown id, a size below 1 or a missing emoji font.
SDL_Surface* RenderIdiomPicture(const std::string& id, int sizePx, const PictureFonts& fonts);

// The same for a composition that is not in the table (editing tools, tests).
SDL_Surface* RenderPicture(const IdiomPicture& picture, int sizePx, const PictureFonts& fonts);

// Every picture id that has a composition, in level order.
std::vector<std::string> IdiomPictureIds();

}  // namespace GuessTheIdiom
