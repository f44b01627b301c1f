// Log back end: stderr by default, a test sink when one is set.
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
bool gQuiet = false;
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    if (level == LogLevel::Info && gQuiet) return;
    std::fprintf(stderr, "%s %s\n", level == LogLevel::Info ? "[info] " : "[error]", line.c_str());
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}
void Log::SetQuiet(bool quiet) {
    gQuiet = quiet;
}

}  // namespace engine
