// Hit sounds by relative speed, with a random take each time.
#include "games/mini/common/hit_sound.h"

#include "app/utils.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"

namespace MiniCommon {

float HitVolume(float relativeSpeed) {
    if (!(relativeSpeed > kHitMinSpeed)) return 0;  // NaN from a broken contact stays silent too
    return relativeSpeed / kHitFullVolumeSpeed;
}

std::string SynthClipPath(const std::string& recipe, int variant) {
    return "Audio/Synth/" + recipe + "#" + std::to_string(variant);
}

std::vector<std::shared_ptr<engine::AudioClip>> PreloadHitSounds(const std::string& recipe, int variants) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (int v = 0; v < variants; ++v)
        if (auto clip = engine::Resources::Load<engine::AudioClip>(SynthClipPath(recipe, v)))
            clips.push_back(clip);
    return clips;
}

bool PlayHitSound(engine::AudioSource* audio, float relativeSpeed, const std::string& recipe, int variants) {
    return PlayHitTake(audio, HitVolume(relativeSpeed), recipe, variants);
}

bool PlayHitTake(engine::AudioSource* audio, float volume, const std::string& recipe, int variants) {
    if (!audio || !(volume > 0)) return false;
    int variant = variants > 1 ? App::Utils::GetRandomInt(variants) : 0;
    if (auto clip = engine::Resources::Load<engine::AudioClip>(SynthClipPath(recipe, variant)))
        audio->SetClip(std::move(clip));
    // Louder than full is clamped by the player.
    audio->SetVolume(volume);
    audio->Play();
    return true;
}

}  // namespace MiniCommon
