// Picture sprites rasterised on demand at the size they are drawn, with the app's own fonts.
#include "games/challenge/guess_the_idiom/picture_sprites.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/font_library.h"
#include "games/challenge/guess_the_idiom/pictures/idiom_picture.h"
#include "games/challenge/guess_the_idiom/pictures/idiom_pictures.h"

namespace GuessTheIdiom {
namespace {

// Pictures are designed at 560 px; the sprite asks for the size the screen needs.
constexpr float kDesignSize = 560;

std::shared_ptr<engine::Sprite> MakePicture(const std::string& path) {
    const std::string id = path.substr(kPicturePrefix.size());
    if (!FindIdiomPicture(id)) {
        engine::Log::Error("GuessTheIdiom: no picture " + id);
        return nullptr;
    }
    return std::make_shared<engine::Sprite>(
        path, kDesignSize, kDesignSize, [id](int w, int h) -> SDL_Surface* {
            // Fonts are looked up at draw time: the library may have been reopened since the
            // sprite was made (tests boot the app more than once).
            PictureFonts fonts{engine::FontLibrary::Emoji(),
                               engine::FontLibrary::Get(engine::FontFace::SC, 128, true)};
            return RenderIdiomPicture(id, std::max({w, h, 1}), fonts);
        });
}

}  // namespace

void RegisterPictureSprites() {
    // Registering again replaces the provider with the same one.
    engine::RegisterSpriteProvider(kPicturePrefix, MakePicture);
}

}  // namespace GuessTheIdiom
