// Colour emoji as sprites (dashboard icons, picture elements), from the emoji font's bitmap strike.
#include <SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/font_library.h"

namespace engine {

std::shared_ptr<Sprite> LoadEmojiSprite(const std::string& emoji) {
    TTF_Font* font = FontLibrary::Emoji();
    if (!font || emoji.empty()) return nullptr;
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyph) {
        Log::Error(Str("Emoji ", emoji, " could not be rendered"));
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyph);
    return Sprite::FromSurface("Emoji/" + emoji, rgba);
}

}  // namespace engine
