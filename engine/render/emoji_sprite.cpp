// Colour emoji as sprites (dashboard icons, picture elements), from the emoji font's bitmap strike.
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/font_library.h"

namespace engine {

std::shared_ptr<Sprite> LoadEmojiSprite(const std::string& emoji) {
    if (emoji.empty()) return nullptr;
    // The font library keeps one rendering of each emoji at the font's single strike.
    const SDL_Surface* glyph = FontLibrary::EmojiGlyph(emoji);
    if (!glyph) {
        Log::Error(Str("Emoji ", emoji, " could not be rendered"));
        return nullptr;
    }
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(glyph), SDL_PIXELFORMAT_RGBA32, 0);
    return Sprite::FromSurface("Emoji/" + emoji, copy);
}

}  // namespace engine
