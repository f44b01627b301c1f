// Generated sounds: named recipes that write samples, turned into cached clips by name.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace engine::synth {

// Every recipe writes mono floats at this rate (the streamed music: stereo).
constexpr int kSampleRate = 44100;
// Loudest sample any generated sound reaches, leaving headroom when several overlap.
constexpr float kMaxPeak = 0.9f;

using Samples = std::vector<float>;
// Writes one take of a sound. `variant` picks a slightly different take (pitch, timing, noise)
// so that a sound repeated many times does not sound mechanical; the same variant always gives
// the same samples.
using Recipe = std::function<Samples(int variant)>;

// Adds a recipe under `name` (letters, digits and '_' only). A name already taken keeps its
// recipe and gives an error line and false, so two games cannot silently swap each other's sound.
bool Register(const std::string& name, Recipe recipe);
bool Has(const std::string& name);
// Every recipe name, built in and registered, sorted.
std::vector<std::string> Names();
// Whether `name` is a streamed recipe (the music): minutes long, it is made block by block while
// it plays instead of all at once. MakeClip gives its clip; Render has no samples for it.
bool Streamed(const std::string& name);

// "clink" is variant 0 of recipe "clink"; "clink#3" its variant 3. The result never clips
// (peak at most kMaxPeak). nullopt for a name that is not a recipe or a malformed variant;
// a recipe that writes nothing or non-numbers logs an error and gives nullopt too, and so does
// a streamed recipe.
std::optional<Samples> Render(const std::string& nameAndVariant);
// Render() as a mono clip named after the request, or nullptr. A streamed recipe gives a
// streamed clip (stereo for the music) that starts at once and is made as it plays.
std::shared_ptr<AudioClip> MakeClip(const std::string& nameAndVariant);

}  // namespace engine::synth
