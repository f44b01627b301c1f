// The executable's flags: parsed once at start, before anything reads the configuration.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct CommandLine {
    bool headless = false;
    long frames = -1;
    std::map<long, std::vector<std::string>> screenshots;
    std::string inputScript;
    std::optional<std::string> entryType, entryName;  // "--entry Challenge/GuessTheIdiom" or "*"
    std::optional<std::string> device;                // PhonePortrait, PhoneLandscape, TV
    int width = 0, height = 0;
    std::string dataDir;
    std::optional<uint64_t> seed;
    bool showFps = false;
    bool fullscreen = false;
    std::string demo;
    bool help = false;
    bool version = false;
};

// Parses argv; on a bad flag or value returns false with the reason in `error`.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
std::string Usage();
// "zorvi " + the version name + "@" + the game version, as --version prints it.
std::string VersionText();

}  // namespace App
