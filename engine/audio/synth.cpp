// The recipe table: registration, "name#variant" requests, and the checks every sound passes.
#include "engine/audio/synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth_recipes.h"
#include "engine/core/log.h"

namespace engine::synth {
namespace {
// Resolves requests such as "clink#3" into checked samples or playable clips. One-shot recipes
// live in a table that Register can extend, streamed ones in a second, fixed table, and Register
// refuses a name found in either. MakeClip sends streamed names straight to a streamed clip and
// everything else through Render, which runs the recipe and vets its output.
std::map<std::string, Recipe>& Table() {
    // Built on the first call, so a Register that runs during static initialisation already finds
    // the built-in recipes in place.
    static std::map<std::string, Recipe> table = [] {
        std::map<std::string, Recipe> t;
        for (auto& [name, recipe] : recipes::Builtins()) t.emplace(name, std::move(recipe));
        return t;
    }();
    return table;
}

const std::map<std::string, recipes::StreamRecipe>& Streams() {
    static const std::map<std::string, recipes::StreamRecipe> streams = [] {
        std::map<std::string, recipes::StreamRecipe> t;
        for (auto& [name, recipe] : recipes::BuiltinStreams()) t.emplace(name, std::move(recipe));
        return t;
    }();
    return streams;
}

bool ValidName(const std::string& name) {
    if (name.empty()) return false;
    // Plain ASCII ranges, so the locale has no say. '#' is excluded because Parse splits on it.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

struct Request {
    std::string name;
    int variant = 0;
};
// "clink" or "clink#3"; anything else (an empty or signed variant, trailing text) is no request.
std::optional<Request> Parse(const std::string& text) {
    size_t hash = text.find('#');
    Request r{text.substr(0, hash), 0};
    if (!ValidName(r.name)) return std::nullopt;
    if (hash == std::string::npos) return r;
    const char* first = text.data() + hash + 1;
    const char* last = text.data() + text.size();
    // from_chars would accept a minus sign, so the first character must be a digit: "clink#-1" is
    // refused here.
    if (first == last || *first < '0' || *first > '9') return std::nullopt;
    auto [end, ec] = std::from_chars(first, last, r.variant);
    // Catches a number too large for int as well as text after the digits, as in "clink#3x".
    if (ec != std::errc() || end != last) return std::nullopt;
    return r;
}
}  // namespace

bool Register(const std::string& name, Recipe recipe) {
    // An empty function is refused now, since calling it later would throw.
    if (!ValidName(name) || !recipe) {
        Log::Error(Str("synth: cannot register recipe \"", name,
                       "\": use letters, digits and _ and give a function"));
        return false;
    }
    // Streams are checked first, so a name taken there never enters the table.
    if (Streams().count(name) || !Table().emplace(name, std::move(recipe)).second) {
        Log::Error(Str("synth: recipe ", name, " already exists; keeping the first"));
        return false;
    }
    return true;
}

bool Has(const std::string& name) {
    return Table().count(name) != 0 || Streamed(name);
}

bool Streamed(const std::string& name) {
    return Streams().count(name) != 0;
}

std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (auto& entry : Table()) out.push_back(entry.first);
    for (auto& entry : Streams()) out.push_back(entry.first);
    // Each map is sorted by itself, but the two lists joined are not.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<Samples> Render(const std::string& nameAndVariant) {
    auto request = Parse(nameAndVariant);
    if (!request) return std::nullopt;
    auto it = Table().find(request->name);
    if (it == Table().end()) {
        // A streamed name earns a log line because the caller used the wrong function; unknown or
        // malformed names return quietly.
        if (Streamed(request->name))
            Log::Error(Str("synth: ", request->name, " is streamed; play it through its clip"));
        return std::nullopt;
    }
    Samples s;
    try {
        s = it->second(request->variant);
    } catch (const std::exception& e) {
        Log::Error(Str("synth: recipe ", nameAndVariant, " failed: ", e.what()));
        return std::nullopt;
    }
    if (s.empty()) {
        Log::Error(Str("synth: recipe ", nameAndVariant, " wrote no samples"));
        return std::nullopt;
    }
    float peak = 0;
    for (float x : s) {
        // Must come before the peak is updated: std::max(peak, NaN) returns peak, so a NaN would
        // otherwise go unnoticed.
        if (!std::isfinite(x)) {
            Log::Error(Str("synth: recipe ", nameAndVariant, " wrote a sample that is not a number"));
            return std::nullopt;
        }
        peak = std::max(peak, std::abs(x));
    }
    if (peak > kMaxPeak) {
        // A game's own recipe that forgot to normalise: tame it rather than let it clip.
        Log::Info(Str("synth: recipe ", nameAndVariant, " peaks at ", peak, "; scaled to ", kMaxPeak));
        // One factor for the whole sound keeps its shape: a peak of 1.8 halves every sample.
        // Quieter sounds are never raised.
        for (float& x : s) x *= kMaxPeak / peak;
    }
    return s;
}

std::shared_ptr<AudioClip> MakeClip(const std::string& nameAndVariant) {
    auto request = Parse(nameAndVariant);
    // A malformed request falls through to Render, which refuses it, so the result is nullptr.
    if (request && Streamed(request->name)) {
        const recipes::StreamRecipe& r = Streams().at(request->name);
        int variant = request->variant;
        return AudioClip::CreateStreamed("Audio/Synth/" + nameAndVariant, r.channels, kSampleRate,
                                         (size_t)r.frames(variant),
                                         [open = r.open, variant] { return open(variant); });
    }
    auto samples = Render(nameAndVariant);
    if (!samples) return nullptr;
    return AudioClip::Create("Audio/Synth/" + nameAndVariant, std::move(*samples), 1, kSampleRate);
}

}  // namespace engine::synth
