// The engine's log: information and error lines to stderr, with a capture hook for tests.
#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Info, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& line) { Write(LogLevel::Info, line); }
    static void Error(const std::string& line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, const std::string& line);

    // Replaces where lines go (tests capture them); an empty sink restores stderr.
    static void SetSink(Sink sink);
    // Silences the stderr copy of information lines (a driver that saves thousands of times).
    static void SetQuiet(bool quiet);
};

// Concatenates any streamable values: Log::Info(Str("Region = ", code)).
template <typename... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

}  // namespace engine
