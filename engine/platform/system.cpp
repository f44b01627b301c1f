// System services over SDL.
#include "engine/platform/system.h"

#include <SDL.h>

#include "engine/core/log.h"

#ifndef ZORVI_VERSION_NAME
#define ZORVI_VERSION_NAME "1.0.0"
#endif
#ifndef ZORVI_APP_ID
#define ZORVI_APP_ID "app.zorvi.Zorvi"
#endif

namespace engine {

System::Locale System::SystemLanguage() {
    // A set override wins before SDL is asked, so a test gets the same answer whatever the
    // machine's locale.
    if (sHasOverride) return sOverride;
    Locale out;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so an empty list stops here and
        // both strings stay empty. The country may be null even when a language is given.
        if (list[0].language) {
            out.language = list[0].language;
            if (list[0].country) out.country = list[0].country;
        }
        // The list and its strings are one allocation: one free releases all, so the strings are
        // copied out first.
        SDL_free(list);
    }
    return out;
}

bool System::OpenURL(const std::string& url) {
    // rfind with position 0 can match only at the start, which makes it a prefix test; it is
    // case-sensitive.
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    bool clean = url.find_first_of(" \t\r\n\"'`\\") == std::string::npos;
    if (!web || !clean) {
        Log::Error(Str("OpenURL refused: ", url));
        return false;
    }
    // The handler sits behind the checks, so it sees only URLs that would have gone to the
    // browser.
    if (sUrlHandler) return sUrlHandler(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(Str("OpenURL failed: ", url));
        return false;
    }
    return true;
}

std::string System::VersionName() {
    return ZORVI_VERSION_NAME;
}
std::string System::AppId() {
    return ZORVI_APP_ID;
}

}  // namespace engine
