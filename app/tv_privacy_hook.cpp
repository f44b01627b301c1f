// Opens the TV privacy page from the settings screen.
#include "app/tv_privacy_hook.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace App {

void ShowTVPrivacy() {
    // The page is built with the consent screen; showing it brings its own focus map.
    if (engine::GameObject* page = engine::GameObject::Find("/Canvas/TVPrivacy"))
        page->SetActive(true);
    else
        engine::Log::Error("ShowTVPrivacy: the scene has no /Canvas/TVPrivacy");
}

}  // namespace App
