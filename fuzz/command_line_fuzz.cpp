// Fuzz target: the command line, one argument per NUL-separated part of the input. An accepted
// command line holds only values the program can use; a refused one says why.
#include "app/command_line.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args = fuzz::Split(data, size);
    App::CommandLine cl;
    std::string error;
    if (!App::ParseCommandLine(args, cl, error)) {
        fuzz::Require(!error.empty(), "a refusal has a reason");
        return 0;
    }
    fuzz::Require(cl.frames >= -1, "a frame budget is -1 or more");
    fuzz::Require((cl.width == 0 && cl.height == 0) ||
                      (cl.width >= 64 && cl.width <= 8192 && cl.height >= 64 && cl.height <= 8192),
                  "a window size in range");
    for (auto& [frame, files] : cl.screenshots)
        fuzz::Require(frame >= 1 && !files.empty(), "screenshots from frame 1");
    fuzz::Require(!cl.entryType || !cl.entryType->empty(), "an entry names a type");
    return 0;
}
