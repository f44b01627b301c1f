// How Resources finds a clip by path: generated recipes, embedded WAVs, WAV files on disk.
#include <SDL.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"
#include "engine/audio/wav.h"
#include "engine/resources/embedded.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {
constexpr std::string_view kSynthPrefix = "Audio/Synth/";

std::shared_ptr<AudioClip> LoadClip(const std::string& path) {
    if (path.rfind(kSynthPrefix, 0) == 0) return synth::MakeClip(path.substr(kSynthPrefix.size()));
    if (const EmbeddedFile* f = EmbeddedFiles::Find(path); f && std::string_view(f->extension) == "wav")
        return DecodeWav(path, f->data, f->size);
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0) {
        size_t size = 0;
        void* data = SDL_LoadFile(path.c_str(), &size);
        if (!data) return nullptr;  // Resources reports the missing path
        auto clip = DecodeWav(path, data, size);
        SDL_free(data);
        return clip;
    }
    return nullptr;
}
}  // namespace

void RegisterAudioClipLoader() {
    Resources::RegisterLoader<AudioClip>(LoadClip);
}

}  // namespace engine
