// Input-script parser.
#include "engine/platform/input_script.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/input.h"

namespace engine {

// Turns the text of an input script into events ordered by frame. Each line loses its # comment,
// then gives a frame number, a verb and the verb's arguments, which become one event, or two for a
// tap. The first bad line ends the parse with its number in the message. Events are appended to
// out, so what the caller left there is kept and sorted with the rest.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    long lineNo = 0;
    static const std::map<std::string, Key> keys{{"up", Key::Up},         {"down", Key::Down},
                                                 {"left", Key::Left},     {"right", Key::Right},
                                                 {"return", Key::Return}, {"escape", Key::Escape}};
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto bad = [&](const std::string& why) {
            error = Str("line ", lineNo, ": ", why);
            return false;
        };
        std::istringstream ls(line);
        long frame;
        std::string verb;
        // A failed read means a blank line, which is skipped, or text that is no number. A number
        // too large for long fails here too, before the range check sees it.
        if (!(ls >> frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return bad("expected a frame number from 0 to " + std::to_string(kMaxScriptFrame));
        }
        if (frame < 0 || frame > kMaxScriptFrame)
            return bad(Str("frame ", frame, " is out of range (0 to ", kMaxScriptFrame, ")"));
        if (!(ls >> verb)) return bad("expected an action after the frame");
        if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel" || verb == "tap") {
            float x, y;
            if (!(ls >> x >> y)) return bad("expected X Y after " + verb);
            if (verb == "tap") {
                out.push_back({frame, ScriptEvent::Kind::Down, {x, y}});
                // The release comes one frame after the press, so a tap on the last allowed frame
                // ends at kMaxScriptFrame + 1.
                out.push_back({frame + 1, ScriptEvent::Kind::Up, {x, y}});
                continue;
            }
            auto kind = verb == "down"   ? ScriptEvent::Kind::Down
                        : verb == "move" ? ScriptEvent::Kind::Move
                        : verb == "up"   ? ScriptEvent::Kind::Up
                                         : ScriptEvent::Kind::Cancel;
            out.push_back({frame, kind, {x, y}});
        } else if (verb == "key") {
            std::string name;
            ls >> name;
            auto it = keys.find(name);
            // A missing name is refused here too, as an empty name is not in the table.
            if (it == keys.end()) return bad("unknown key '" + name + "'");
            out.push_back({frame, ScriptEvent::Kind::Key, {}, (int)it->second});
        } else if (verb == "pad") {
            int pad = 0;
            if (!(ls >> pad) || pad < 1 || pad > 3) return bad("pad takes a controller number 1 to 3");
            out.push_back({frame, ScriptEvent::Kind::Pad, {}, pad});
        } else {
            return bad("unknown action '" + verb + "'");
        }
    }
    // A tap adds its release early: "3 tap 1 1" then "3 key up" gives frames 3, 4, 3, sorted to 3,
    // 3, 4. Stability keeps events of one frame in script order.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

}  // namespace engine
