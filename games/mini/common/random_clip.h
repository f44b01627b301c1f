// A random take from a list of clips, played over whatever is already sounding.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace MiniCommon {

// Plays one clip of `clips`, drawn with App::Utils::GetRandomInt, once on `audio` without cutting
// the sounds it is already playing (a quick run of pops overlaps). Returns the clip, or nullptr
// when there is no player or nothing to play.
std::shared_ptr<engine::AudioClip> PlayRandomClip(
    engine::AudioSource* audio, const std::vector<std::shared_ptr<engine::AudioClip>>& clips);

}  // namespace MiniCommon
