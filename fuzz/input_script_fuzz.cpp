// Fuzz target: the input-script parser. An accepted script gives events in frame order, all
// within the frames a script may name (a tap's release one frame past the last).
#include "engine/platform/input_script.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::ScriptEvent> events;
    std::string error;
    if (!engine::ParseInputScript(text, events, error)) {
        fuzz::Require(error.rfind("line ", 0) == 0, "a refusal names its line");
        return 0;
    }
    for (size_t i = 0; i < events.size(); ++i) {
        fuzz::Require(events[i].frame >= 0 && events[i].frame <= engine::kMaxScriptFrame + 1,
                      "frames in range");
        fuzz::Require(i == 0 || events[i - 1].frame <= events[i].frame, "events in frame order");
    }
    return 0;
}
