// Fuzz target: the preferences loader. Whatever a file holds, what the store keeps of it must
// save, and the saved text must load back to exactly the same values.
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
    std::string saved, error;
    fuzz::Require(Prefs::Serialize(first.values, saved, error), "values read from a file can be saved");
    Prefs::Parsed again = Prefs::Parse(saved);
    fuzz::Require(!again.corrupt && again.dropped.empty(), "a saved file loads cleanly");
    fuzz::Require(again.values == first.values, "a saved file loads back to the same values");
    return 0;
}
