// Playing a random take of a sound as a one-shot.
#include "games/mini/common/random_clip.h"

#include "app/utils.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace MiniCommon {

std::shared_ptr<engine::AudioClip> PlayRandomClip(
    engine::AudioSource* audio, const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    if (!audio || clips.empty()) return nullptr;
    std::shared_ptr<engine::AudioClip> clip = clips[App::Utils::GetRandomInt((int)clips.size())];
    if (clip) audio->PlayOneShot(clip);
    return clip;
}

}  // namespace MiniCommon
