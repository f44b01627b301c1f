// Flag parsing.
#include "app/command_line.h"

#include <charconv>

#include "app/games_data.h"
#include "engine/platform/system.h"

namespace App {
namespace {
// Turns the argument list into a CommandLine in one left-to-right pass, writing accepted values
// straight into the caller's struct and stopping at the first refusal with a reason in error.
// Flags that need a value take the following argument, and numbers go through one strict
// conversion. A repeated flag overwrites its earlier value, except screenshots, which add up. The
// usage and version texts are only returned as strings here, not printed.
template <typename T>
bool ToNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character that does not fit, so the whole string must be
    // consumed: "12x" yields 12 but leaves the x and is refused. Out may already hold the 12 by
    // then, so callers must not use it after false. Empty and overflowing input fail through ec.
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string Usage() {
    return "usage: zorvi [options]\n"
           "  --entry TYPE/NAME     game to enter (e.g. Challenge/GuessTheIdiom, Mini/SteelBall), or * for "
           "the dashboard\n"
           "  --device CLASS        PhonePortrait, PhoneLandscape or TV\n"
           "  --size WxH            window (or headless surface) size in pixels\n"
           "  --fullscreen          start fullscreen (F11 or Alt+Enter toggles)\n"
           "  --data-dir DIR        where the preferences file lives\n"
           "  --seed N              fixed random seed (tests, replays)\n"
           "  --fps                 show the frame-rate label\n"
           "  --headless            no window: dummy video, software rendering, fixed 1/60 s frames\n"
           "  --frames N            stop after N frames\n"
           "  --screenshot F:FILE   write a PNG of frame F (repeatable)\n"
           "  --input FILE          replay scripted touches and keys\n"
           "  --demo NAME           open a built-in demo scene (ui)\n"
           "  --version             print the version and exit\n"
           "  --help                this text\n";
}

std::string VersionText() {
    return "zorvi " + engine::System::VersionName() + "@" + Zorvi::GamesData::GameVersion();
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advancing i here keeps the loop from reading the value as a flag of its own. The next
        // argument is taken whatever it looks like, even if it starts with dashes.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--fps") {
            out.showFps = true;
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this flag, so a bad argument further along still makes the
            // call return false.
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Zero is accepted; the default of -1 can therefore only mean that the flag was not
            // given. The return below uses the comma operator to set the reason and yield false in
            // one statement.
            if (!ToNumber(v, out.frames) || out.frames < 0)
                return error = "--frames takes a whole number >= 0", false;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            auto colon = v.find(':');
            long frame = 0;
            // The split is at the first colon, so the file name may contain more of them:
            // "20:a:b.png" is frame 20 and file "a:b.png". The missing colon must be tested first,
            // since substr and the length check rely on a real position.
            if (colon == std::string::npos || !ToNumber(v.substr(0, colon), frame) || frame < 1 ||
                colon + 1 >= v.size())
                return error = "--screenshot takes FRAME:FILE.png with FRAME >= 1", false;
            // One frame can be written to several files, kept in the order given.
            out.screenshots[frame].push_back(v.substr(colon + 1));
        } else if (a == "--input") {
            if (!value(out.inputScript)) return false;
        } else if (a == "--entry") {
            if (!value(v)) return false;
            if (v == "*") {
                // Both optionals are set, so an empty name means the dashboard was asked for,
                // while an unset one means no --entry.
                out.entryType = "*";
                out.entryName = "";
            } else {
                auto slash = v.find('/');
                // Both sides of the first slash must be non-empty; later slashes stay in the name.
                if (slash == std::string::npos || slash == 0 || slash + 1 >= v.size())
                    return error = "--entry takes TYPE/NAME or *", false;
                out.entryType = v.substr(0, slash);
                out.entryName = v.substr(slash + 1);
            }
        } else if (a == "--device") {
            if (!value(v)) return false;
            if (v != "PhonePortrait" && v != "PhoneLandscape" && v != "TV")
                return error = "--device takes PhonePortrait, PhoneLandscape or TV", false;
            out.device = v;
        } else if (a == "--size") {
            if (!value(v)) return false;
            auto x = v.find('x');
            if (x == std::string::npos || !ToNumber(v.substr(0, x), out.width) ||
                !ToNumber(v.substr(x + 1), out.height) || out.width < 64 || out.height < 64 ||
                out.width > 8192 || out.height > 8192)
                return error = "--size takes WxH, each from 64 to 8192", false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // Parsed into a local first, so out.seed stays unset on failure. Being unsigned, it
            // also refuses a minus sign.
            uint64_t s;
            if (!ToNumber(v, s)) return error = "--seed takes a whole number", false;
            out.seed = s;
        } else if (a == "--demo") {
            if (!value(out.demo)) return false;
            if (out.demo != "ui") return error = "--demo takes: ui", false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace App
