// Fuzz target: the preferences loader. Whatever a file holds, the numbers the store keeps are
// the ones written, what it keeps can be saved, and the saved text loads back to the same values.
#include <nlohmann/json.hpp>

#include "engine/platform/prefs.h"
#include "fuzz/fuzz_target.h"

using engine::Prefs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Prefs::Parsed first = Prefs::Parse(text);
    if (first.corrupt) {
        fuzz::Require(first.values.empty() && first.dropped.empty(), "a corrupt file yields no values");
        return 0;
    }
    // Every number kept is the number the file wrote, never a wrapped one.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    for (auto& [key, value] : first.values) {
        const int32_t* n = std::get_if<int32_t>(&value);
        if (!n) continue;
        const nlohmann::json& written = doc[key];
        fuzz::Require(written.is_number_integer(), "a kept number was written as an integer");
        fuzz::Require(written.is_number_unsigned() ? *n >= 0 && (uint64_t)*n == written.get<uint64_t>()
                                                   : (int64_t)*n == written.get<int64_t>(),
                      "a kept number has the value the file wrote");
    }
    std::string saved, error;
    fuzz::Require(Prefs::Serialize(first.values, saved, error), "values read from a file can be saved");
    Prefs::Parsed again = Prefs::Parse(saved);
    fuzz::Require(!again.corrupt && again.dropped.empty(), "a saved file loads cleanly");
    fuzz::Require(again.values == first.values, "a saved file loads back to the same values");
    return 0;
}
