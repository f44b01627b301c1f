// What the app asks of the operating system: language, URLs, quitting, its version.
#pragma once

#include <functional>
#include <string>

namespace engine {

class System {
  public:
    // The first preferred locale, e.g. {"zh", "TW"}; empty strings when unknown.
    struct Locale {
        std::string language, country;
    };
    static Locale SystemLanguage();
    // Opens an http(s) URL in the browser; anything else is refused with an error line.
    // The URL goes to the browser as data, never through a shell.
    static bool OpenURL(const std::string& url);
    static void Quit() { sQuitRequested = true; }
    static bool quitRequested() { return sQuitRequested; }
    static void ClearQuit() { sQuitRequested = false; }
    static std::string VersionName();
    // The reverse-DNS desktop id ("app.zorvi.Zorvi"): window class, launcher entry, icon name.
    static std::string AppId();

    // Tests and headless runs see the URLs here instead of a browser opening.
    static void SetUrlHandler(std::function<bool(const std::string&)> handler) {
        sUrlHandler = std::move(handler);
    }
    // Tests fix the system language.
    static void OverrideLanguage(const Locale& l) { sOverride = l, sHasOverride = true; }
    static void ClearLanguageOverride() { sHasOverride = false; }

  private:
    static inline bool sQuitRequested = false;
    static inline std::function<bool(const std::string&)> sUrlHandler;
    static inline Locale sOverride;
    static inline bool sHasOverride = false;
};

}  // namespace engine
