// Fuzz target: text lookup with parameters. The input picks a region and a key (a real one or
// its own bytes) and gives up to three parameters. Every placeholder of a given parameter is
// replaced; an unknown key comes back as it is. (A parameter may itself hold a later
// placeholder: steps work on the previous step's result, so parameters stay short here.)
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "fuzz/fuzz_target.h"
#include "i18n/language_manager.h"
#include "i18n/language_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* kRegions[] = {"US", "UK", "FR", "CN", "JP", "KR", "ES", "IT", "RU", "??"};
    if (size < 2) return 0;
    std::vector<std::string> parts = fuzz::Split(data + 2, size - 2);
    engine::Prefs::SetString("Zorvi_LanguageRegion_Select", kRegions[data[0] % 10]);
    static Zorvi::LanguageManager* lm = new Zorvi::LanguageManager();
    engine::Log::SetQuiet(true);  // Init names the region on every call
    lm->Init();
    const bool known = data[1] < Zorvi::kTextRowCount;
    std::string key = known ? std::string(Zorvi::LanguageUS::data[data[1]].key) : parts[0];
    std::vector<std::string> args;
    bool braces = false;
    for (size_t i = 1; i < parts.size() && args.size() < 3; ++i) {
        args.push_back(parts[i].substr(0, 64));
        braces = braces || args.back().find_first_of("{}") != std::string::npos;
    }
    std::string text = lm->GetTransText(key, args);
    if (key.empty()) fuzz::Require(text.empty(), "an empty key gives the empty text");
    if (!known && !key.empty() && !Zorvi::LanguageUS::Find(key))
        fuzz::Require(text == key, "an unknown key is itself");
    if (known && !braces)
        for (size_t i = 0; i < args.size(); ++i)
            fuzz::Require(text.find("{" + std::to_string(i) + "}") == std::string::npos,
                          "every placeholder replaced");
    return 0;
}
